// Fuel, played: from a save with the taxi's tank all but dry and a fuel can in the hotbar. The
// taxi is driven up the main street until the engine dies; the player gets out, pours the can
// in from beside the car, gets in again and drives on to the pump, which fills the tank and,
// once the taxi has left it, charges the fuel taken, to the coin.

#include "engine/base/rounding.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/vehicles/car_controller.h"
#include "game/vehicles/vehicle_fuel_refill.h"
#include "town_roads.h"

namespace journey {
namespace {

class Fuel : public DrivingJourney {
 protected:
  void PrepareSave() override {
    WriteSave(
        R"("/Town/Taxi:VantorCarController": {"record": {"fuelCurrent": {"float": 0.05}}},)"
        R"("slot0item": {"asset": {"type": "InventoryItem", "path": "items/jeriken_bensin"}}, "slot0empty": {"bool": false})");
  }
  VantorCarController& Car() { return *world.Find("/Town/Taxi")->GetComponent<VantorCarController>(); }
  double Gold() { return Korvani::Currency::Instance().m_GoldValue; }
  bool CanInHotbar() {
    for (const auto& slot : Korvani::Inventory::Instance().m_Slots)
      if (slot && !slot->isEmpty && slot->item && slot->item->m_StatFuel > 0) return true;
    return false;
  }
};

TEST_F(Fuel, TheTankRunsDryACanGetsItGoingAndThePumpFillsItForGold) {
  VantorCarController& car = Car();
  ASSERT_FLOAT_EQ(car.fuelCurrent, 0.05f) << "the saved tank";
  ASSERT_TRUE(CanInHotbar());
  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Taxi", Vec3(-4.6f, 0.16f, -55.5f)));
  ASSERT_TRUE(car.engineOn);

  // Up the street until the engine dies; the car rolls to a stop.
  bool dry = false;
  for (int frame = 0; frame < 60 * 40 && !dry; ++frame) {
    SteerFor({-2, 0, 40});
    KeepSpeed(10);
    Frames();
    dry = !car.engineOn;
  }
  ASSERT_TRUE(dry) << "the tank never ran dry";
  EXPECT_LE(car.fuelCurrent, 0);
  Picture("fuel_dry");
  LetGo();
  ASSERT_TRUE(WaitFor(20, [&] { return std::abs(Speed()) < 0.3f; })) << "the car rolled on";
  Key("W", true);  // no fuel, no go
  Seconds(2);
  Key("W", false);
  EXPECT_LT(std::abs(Speed()), 0.5f);

  // Out, and the can poured in from beside the car: a hold of E on its prompt.
  ASSERT_NO_FATAL_FAILURE(GetOut());
  const float dryLevel = car.fuelCurrent;
  auto* prompt = world.Find("/Town/Taxi/Interaction")->GetComponent<Korvani::InteractedObject>();
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(car.transform().position())));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return prompt; }));
  Hold("E", prompt->holdDuration + 0.3f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(car.fuelCurrent, std::min(car.fuelMax, dryLevel + 10)) << "a can holds 10 litres";
  EXPECT_FALSE(CanInHotbar()) << "the can is used up";

  // In again: the engine starts, and on to the fuel station across the road.
  Tap("E");
  Seconds(0.5f);
  ASSERT_TRUE(Driving());
  ASSERT_TRUE(car.engineOn);
  // The gauge, glanced at on the way: the level it had before the pump began to fill.
  float before = car.fuelCurrent, last = car.fuelCurrent;
  bool filling = false;
  const auto glance = [&] {
    if (!filling && car.fuelCurrent > last) filling = true, before = last;
    last = car.fuelCurrent;
  };
  const double gold = Gold();
  const Vec3 at = car.transform().position();
  ASSERT_NO_FATAL_FAILURE(Follow({{{-2, 0, std::max(at.z + 6, 28.0f)}, 10, 4},
                                  {{0, 0, 35}, 5, 2.5f},
                                  {{6, 0, 37.5f}, 4, 2.5f},
                                  {{12.5f, 0, 40}, 3, 2.5f},
                                  {{12.5f, 0, 45}, 3, 1.5f}},
                                 true, glance));
  ASSERT_TRUE(WaitFor(60, [&] {
    glance();
    return car.fuelCurrent >= car.fuelMax;
  })) << "the pump did not fill the tank";
  ASSERT_TRUE(filling);
  EXPECT_TRUE(WaitFor(2, [&] { return NoticeSays("Pengisian Selesai"); }));
  Frames(3);  // the notice is laid out
  Picture("fuel_pump");
  EXPECT_EQ(Gold(), gold) << "nothing is charged before the taxi leaves";
  const float taken = car.fuelCurrent - before;

  // Away from the pump: the fuel taken is charged a second later, to the coin.
  ASSERT_NO_FATAL_FAILURE(Follow({{{12.5f, 0, 52}, 4, 2}}));
  Seconds(1.5f);
  auto* pump = world.Find("/Town/SPBU & Bengkel/Pump")->GetComponent<Korvani::VehicleFuelRefill>();
  EXPECT_EQ(gold - Gold(), engine::RoundHalfEven(static_cast<double>(taken * pump->refillCost)));
  EXPECT_GT(gold - Gold(), 0);
}

}  // namespace
}  // namespace journey
