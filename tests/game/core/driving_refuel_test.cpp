// Refuelling from the hotbar: the manager's operation and the "Refill Fuel" node that calls it.

#include "../inventory/hotbar_fixture.h"
#include "../vehicles/driving_rig.h"
#include "game/nodes/gameplay/vehicle_nodes.h"
#include "kits/scripting/actions.h"

namespace {

using hotbartest::Note;

// A car holding 8 of 10 fuel and a bike holding 1 of 4, beside the hotbar, with a completion list
// that leaves the note "refuelled" when it runs.
class Refuel : public hotbartest::Hotbar {
 protected:
  void SetUp() override {
    Start();
    car = std::make_unique<drivingtest::CarRig>(world, "Car", engine::Vec3{0, 5, 0});
    bike = std::make_unique<drivingtest::BikeRig>(world, "Bike", engine::Vec3{6, 5, 0});
    auto& done = world.CreateObject("Refuelled");
    completed = &done.AddComponent<scripting::Actions>();
    hotbartest::Add<Note>(completed->instructions, "refuelled");
    world.Step(0.02f);
  }
  std::size_t Notices() const { return manager->notifInGameParent->childCount(); }

  std::unique_ptr<drivingtest::CarRig> car;
  std::unique_ptr<drivingtest::BikeRig> bike;
  scripting::Actions* completed = nullptr;
};

// The snack in slot 0 is passed over and the crate in slot 2 is taken. 8 + 5 = 13 is cut to the
// tank's 10, and the crate is gone although 3 of its 5 were not needed.
TEST_F(Refuel, AFuelItemFillsUpToTheTankAndIsUsedUpEvenWhenItOverflows) {
  Slot(0).AddItem(&snack);
  Slot(2).AddItem(&crate);  // worth 5
  manager->VehicleRefillFuelWithItem(car->car, nullptr, completed);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(car->car->fuelCurrent, 10);  // 8 + 5 of 10
  EXPECT_TRUE(Slot(2).isEmpty);
  EXPECT_FALSE(Slot(0).isEmpty);
  EXPECT_EQ(Note::Heard(), (std::vector<std::string>{"refuelled"}));
  EXPECT_EQ(Notices(), 0u);
}

TEST_F(Refuel, OneItemFillsBothVehiclesWhenBothAreGiven) {
  Slot(0).AddItem(&crate);
  Slot(1).AddItem(&crate);
  manager->VehicleRefillFuelWithItem(car->car, bike->bike, nullptr);
  EXPECT_FLOAT_EQ(car->car->fuelCurrent, 10);
  // Each vehicle gets the full 5. Were the crate shared out at 2.5 each, the bike would stop at
  // 3.5.
  EXPECT_FLOAT_EQ(bike->bike->fuelCurrent, 4);  // 1 + 5 of 4
  EXPECT_TRUE(Slot(0).isEmpty);
  // The second crate stays: one call uses up one item, however many vehicles it fills.
  EXPECT_FALSE(Slot(1).isEmpty);
}

// With only a snack in the bar, neither tank changes, nothing is used up and the completion list
// does not run.
TEST_F(Refuel, WithoutAFuelItemOnlyTheDangerNoticeShows) {
  Slot(0).AddItem(&snack);
  manager->VehicleRefillFuelWithItem(car->car, bike->bike, completed);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(car->car->fuelCurrent, 8);
  EXPECT_FLOAT_EQ(bike->bike->fuelCurrent, 1);
  EXPECT_FALSE(Slot(0).isEmpty);
  EXPECT_TRUE(Note::Heard().empty());
  ASSERT_EQ(Notices(), 1u);
  auto* notice = manager->notifInGameParent->GetChild(0)->object().GetComponent<Korvani::Notifications>();
  EXPECT_EQ(notice->notifText->text, inventory->notifItemNotAvailable);
}

TEST_F(Refuel, TheNodeRefuelsTheVehicleItsFieldNamesAndStartsTheCompletionList) {
  Slot(0).AddItem(&crate);
  VehicleRefillFuel node;
  node.m_Vehicle = scripting::ObjectField::Pick(bike->root);
  node.m_OnCompleteAction = scripting::ObjectField::Pick(&completed->object());
  EXPECT_EQ(node.Caption(), "Refill Fuel Of Bike");
  // The arguments carry the car while m_Vehicle picks the bike. The bike at 4 and the car still at
  // 8 show that the field decides.
  auto run = node.Run(scripting::Args(car->root));
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(bike->bike->fuelCurrent, 4);
  EXPECT_FLOAT_EQ(car->car->fuelCurrent, 8);
  EXPECT_TRUE(Slot(0).isEmpty);
  EXPECT_EQ(Note::Heard(), (std::vector<std::string>{"refuelled"}));
}

}  // namespace
