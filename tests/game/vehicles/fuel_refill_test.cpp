// The fuel pump: the delay, the rate, the strict payment check, the charge on leaving.

#include <filesystem>

#include "driving_rig.h"
#include "engine/base/rounding.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/vehicles/vehicle_fuel_refill.h"
#include "kits/save/data_folder.h"

namespace {

using Gold = Korvani::Currency::CurrencyType;
using hubtest::Mode;

// A fixture that parks the rig's car at the origin and moves the pump's trigger volume over it and
// away, instead of driving the car in. The wallet, the tank and the pump's running total are then
// read after set stretches of play. Each test sets its own balance, and the tests that count
// seconds lean on the pump's one-second waits before filling and before charging.
class Pump : public drivingtest::Driving {
 protected:
  // Clears saved data before SetUp adds the currency and player data, so no balance from an
  // earlier test is there to be loaded.
  Pump() { std::filesystem::remove_all(save::DataFolder()); }

  void SetUp() override {
    Driving::SetUp();
    auto& managers = *world.Find("/Managers");
    wallet = &managers.AddComponent<Korvani::Currency>();
    managers.AddComponent<Korvani::PlayerData>();
    auto& volume = drivingtest::StaticBox(world, "Pump", kAway, {6, 4, 8});
    // A trigger reports the car inside it without pushing it out, so the volume can be set down
    // over a standing vehicle.
    volume.GetComponent<engine::BoxCollider>()->isTrigger = true;
    pump = &volume.AddComponent<Korvani::VehicleFuelRefill>();
    // 30 units are missing, which at 10 gold a unit cost 300.
    car.car->fuelMax = 40;
    car.car->fuelCurrent = 10;
    Frames(2);
  }
  // The station's volume is moved over the standing car and away again.
  void Arrive() { pump->transform().SetPosition(car.root->transform().position()); }
  void Leave() { pump->transform().SetPosition(kAway); }
  // Old notices go first, so that LastNotice can only find one raised by the coming visit.
  void ClearAndArrive() {
    manager->ClearNotification();
    Frames(1);
    Arrive();
  }
  double Balance() const { return wallet->GetData(Gold::Gold); }
  // The newest notice is the container's last child; an empty container gives "".
  std::string LastNotice() const {
    const engine::Transform& box = *containers[static_cast<int>(Mode::InGame)];
    if (box.childCount() == 0) return "";
    auto* notice = box.GetChild(box.childCount() - 1)->object().GetComponent<Korvani::Notifications>();
    return notice->notifText->text;
  }

  // Far along z but still over the 400 m floor. The volume is 8 m long, so it touches neither the
  // car nor the motorbike from here.
  static constexpr engine::Vec3 kAway{0, 2, 120};
  Korvani::Currency* wallet = nullptr;
  Korvani::VehicleFuelRefill* pump = nullptr;
};

TEST_F(Pump, FillsAtADefaultOfFiveThirtiethsAUnitASecondAfterASecondAndChargesASecondAfterLeaving) {
  wallet->SetData(Gold::Gold, 301);  // above the 300 that the missing 30 units cost
  Arrive();
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(car.car->fuelCurrent, 10);
  Seconds(60.1f);  // 60 s of filling
  EXPECT_NEAR(car.car->fuelCurrent, 20, 0.05f);
  EXPECT_NEAR(pump->totalRefillFuel, 10, 0.05f);
  Leave();
  Seconds(0.1f);
  // Read a moment after leaving, once the pump has had frames in which to notice.
  const float filled = car.car->fuelCurrent;
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(car.car->fuelCurrent, filled);  // the filling stopped on leaving
  EXPECT_EQ(Balance(), 301);
  // Taken before the payment falls due, because paying sets the total back to 0. About 10 units
  // make 100 gold.
  const float charge = engine::RoundHalfEven(pump->totalRefillFuel * 10);
  Seconds(0.2f);
  EXPECT_EQ(Balance(), 301 - static_cast<double>(charge));
  EXPECT_NEAR(charge, 100, 1);
  EXPECT_EQ(pump->totalRefillFuel, 0);
  EXPECT_EQ(pump->vehicle.get(), nullptr);
}

TEST_F(Pump, RefusesUnlessTheBalanceIsStrictlyAboveTheMissingFuelsPrice) {
  struct Case {
    float fuelCurrent;
    double gold;
    const char* notice;
    bool fills;
  };
  // A full tank costs 0, and 0 gold is not above 0, so even that is refused; with 1 gold the check
  // passes and the pump reports a full tank at once. 300.5 is just above the price of 300.
  for (const Case c : {Case{10, 300, "Not Enough", false}, Case{40, 0, "Not Enough", false},
                       Case{40, 1, "Pengisian Selesai", false}, Case{10, 300.5, "", true}}) {
    car.car->fuelCurrent = c.fuelCurrent;
    wallet->SetData(Gold::Gold, c.gold);
    ClearAndArrive();
    Seconds(1.1f);
    EXPECT_EQ(LastNotice(), c.notice) << c.fuelCurrent << " " << c.gold;
    Seconds(0.5f);
    EXPECT_EQ(car.car->fuelCurrent > c.fuelCurrent, c.fills) << c.fuelCurrent << " " << c.gold;
    Leave();
    // Outlasts the one-second wait for the charge, so that it cannot fall into the next case's
    // balance.
    Seconds(1.5f);
  }
}

// Half a second is shorter than the delay, so the pending filling must be dropped on leaving. In
// the second half the gold would suffice; only the fuel flag keeps the pump idle.
TEST_F(Pump, LeavingBeforeTheDelayChargesNothingAndAVehicleWithoutFuelIsLeftAlone) {
  wallet->SetData(Gold::Gold, 1000);
  Arrive();
  Seconds(0.5f);
  Leave();
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(car.car->fuelCurrent, 10);
  EXPECT_EQ(Balance(), 1000);
  EXPECT_EQ(pump->vehicle.get(), nullptr);

  car.car->fuel = false;
  Arrive();
  Seconds(2);
  EXPECT_FLOAT_EQ(car.car->fuelCurrent, 10);
  EXPECT_EQ(LastNotice(), "");
}

// Against the scene rule of one tagged collider a vehicle: each fills the one remembered car.
TEST_F(Pump, TwoTaggedCollidersFillTwiceAsFastAndOnlyTheFirstChargeCounts) {
  auto& bumper = drivingtest::Child(world, *car.root, "Bumper", {0, 0.5f, 2.2f});
  bumper.SetTag("Vehicle");
  bumper.AddComponent<engine::BoxCollider>().size = {1.8f, 0.3f, 0.2f};
  wallet->SetData(Gold::Gold, 1000);
  // A frame for the new collider to join the scene before the volume arrives.
  Frames(1);
  Arrive();
  Seconds(1.1f + 6);
  EXPECT_NEAR(car.car->fuelCurrent, 12, 0.05f);  // 2 units in 6 s: twice 5/30 a second
  Leave();
  Seconds(0.1f);
  // Two charges are now pending on one shared total of about 2 units. The first takes some 20 gold
  // and zeroes the total, so the second takes nothing.
  const double charge = engine::RoundHalfEven(pump->totalRefillFuel * 10);
  Seconds(1.5f);
  EXPECT_EQ(Balance(), 1000 - charge);
  EXPECT_NEAR(charge, 20, 1);
}

TEST_F(Pump, TheChargeRoundsHalfToEven) {
  wallet->SetData(Gold::Gold, 1000);
  pump->totalRefillFuel = 7.25f;  // 72.5 gold
  pump->PayFuel();
  // 72.5 goes to the even 72, leaving 928; rounding halves up would leave 927.
  EXPECT_EQ(Balance(), 928);
}

TEST_F(Pump, FillsAParkedMotorbikeToo) {
  wallet->SetData(Gold::Gold, 1000);
  // The motorbike stands 6 m to the side of the car, and the volume reaches 3 m either way, so
  // only the motorbike is inside.
  pump->transform().SetPosition(bike.root->transform().position());
  Seconds(1.1f + 18.1f);  // the missing 3 units take 18 s
  EXPECT_NEAR(bike.bike->fuelCurrent, 4, 0.01f);
  EXPECT_EQ(LastNotice(), "Pengisian Selesai");
}

}  // namespace
