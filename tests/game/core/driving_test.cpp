// Walking and driving: getting in and out, the crash exit, the gauges and the route line's start.

#include "../vehicles/driving_rig.h"
#include "engine/graphics/components.h"
#include "engine/graphics/effects.h"
#include "game/inventory/interacted_object.h"
#include "game/vehicles/navmesh_path_draw.h"
#include "kits/character/orbit_camera.h"

namespace {

using drivingtest::Add;
using drivingtest::Driving;
using drivingtest::Journal;
using Korvani::GameManager;
using Strings = std::vector<std::string>;

TEST(SpeedText, IsTheAbsoluteSpeedRoundedHalfToEven) {
  struct Case {
    float speed;
    const char* text;
  };
  // The ties tell half-to-even from half-up: 12.5 gives 12 and 2.5 gives 2, where half-up would
  // give 13 and 3, while 13.5 gives 14 under both rules.
  for (const Case c : {Case{-12.5f, "12"}, Case{13.5f, "14"}, Case{0.4f, "0"}, Case{-0.5f, "0"}, Case{2.5f, "2"},
                       Case{89.6f, "90"}, Case{0, "0"}})
    EXPECT_EQ(GameManager::SpeedText(c.speed), c.text) << c.speed;
}

TEST_F(Driving, EnteringTheCarSwapsTheHudLocksInteractionAndRunsBothUseLists) {
  Add(car.actions->onUseActions, "car use");
  Add(car.actions->onExitActions, "car exit");
  auto& prompt = Interactable("Door", false);
  Seconds(0.2f);
  // The door has to be the held interactable before the drive; otherwise the null check after
  // leaving would pass without anything having been forgotten.
  ASSERT_EQ(manager->interactedObject.get(), &prompt);

  manager->UseVehicle(car.car, nullptr);
  Frames(1);
  ExpectOnFoot(false);
  EXPECT_TRUE(car.car->isDriving);
  EXPECT_TRUE(manager->vehiclesIndicator->activeSelf());  // the car burns fuel
  EXPECT_EQ(manager->GetCurrentVehicle(), car.root);
  // The vehicle's own list runs before the common one, and leaving keeps the same order.
  EXPECT_EQ(Journal(), (Strings{"car use", "common use"}));

  // Two null vehicles mean getting out. The journal is not cleared in between, so the last check
  // sees all four entries in sequence.
  manager->UseVehicle(nullptr, nullptr);
  Frames(1);
  ExpectOnFoot(true);
  EXPECT_FALSE(car.car->isDriving);
  EXPECT_FALSE(manager->vehiclesIndicator->activeSelf());
  EXPECT_EQ(manager->GetCurrentVehicle(), nullptr);
  EXPECT_EQ(manager->interactedObject.get(), nullptr);  // leaving forgets the interactable
  EXPECT_EQ(Journal(), (Strings{"car use", "common use", "car exit", "common exit"}));
}

TEST_F(Driving, LeavingWhileOnFootRunsOnlyTheCommonExitList) {
  Add(car.actions->onExitActions, "car exit");
  // Switched on by hand, since no drive has done it: leaving must hide the gauges even when there
  // is no current vehicle.
  manager->vehiclesIndicator->SetActive(true);
  Frames(1);
  manager->UseVehicle(nullptr, nullptr);
  Frames(1);
  ExpectOnFoot(true);
  EXPECT_FALSE(manager->vehiclesIndicator->activeSelf());
  EXPECT_EQ(Journal(), (Strings{"common exit"}));
}

TEST_F(Driving, TheCrashExitRunsNoExitListButRestoresTheOnFootHud) {
  Add(bike.actions->onExitActions, "bike exit");
  Frames(1);
  manager->UseVehicle(nullptr, bike.bike);
  EXPECT_EQ(manager->GetCurrentVehicle(), bike.root);
  // Drops what getting in has written, so the empty journal at the end speaks for the crash alone.
  Journal().clear();
  manager->VehicleCrash();
  Frames(2);
  ExpectOnFoot(true);
  EXPECT_FALSE(bike.bike->isDriving);
  EXPECT_EQ(manager->currentBike.get(), nullptr);
  EXPECT_FALSE(manager->vehiclesIndicator->activeSelf());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(Driving, GaugesShowTheDrivenTankAndSpeedAndStayPutForAVehicleWithoutFuel) {
  Frames(1);
  manager->UseVehicle(nullptr, bike.bike);
  // A velocity of (3, 0, 4) has length 5, enough for the speed text to pass the bound of 2 below.
  // Without that bound the comparison with the bike could pass with both at zero.
  bike.body->SetVelocity({3, 0, 4});
  Frames(1);
  EXPECT_FLOAT_EQ(manager->fuelIndicator->fillAmount, 0.25f);  // 1 of 4
  // Read in the same frame as the bike measures it, before or after: within a unit of it.
  EXPECT_NEAR(std::stof(manager->speedIndicator->text), bike.bike->currentSpeed, 1.0f);
  EXPECT_GT(std::stof(manager->speedIndicator->text), 2);

  manager->UseVehicle(nullptr, nullptr);
  // A vehicle without fuel leaves the gauges hidden. The fill and the text get odd values while on
  // foot, so a single write during the three driven frames would show.
  car.car->fuel = false;
  manager->fuelIndicator->fillAmount = 0.5f;
  manager->speedIndicator->text = "as it was";
  manager->UseVehicle(car.car, nullptr);
  EXPECT_FALSE(manager->vehiclesIndicator->activeSelf());
  Frames(3);
  EXPECT_FLOAT_EQ(manager->fuelIndicator->fillAmount, 0.5f);
  EXPECT_EQ(manager->speedIndicator->text, "as it was");
}

TEST_F(Driving, TheMainCameraKeepsOffWallsByAMetreWhileDriving) {
  auto& view = world.CreateObject("MainCamera");
  view.AddComponent<engine::graphics::Camera>();
  auto& orbit = view.AddComponent<character::OrbitCamera>();
  Frames(1);
  manager->UseVehicle(car.car, nullptr);
  // Checked with no frame in between: the distance changes inside the call itself, to 1 in a
  // vehicle and back to 0 on foot.
  EXPECT_FLOAT_EQ(orbit.minDistance, 1);
  manager->UseVehicle(nullptr, nullptr);
  EXPECT_FLOAT_EQ(orbit.minDistance, 0);
  // The crash is a separate way out of a vehicle, so it has to reset the distance as well.
  manager->UseVehicle(nullptr, bike.bike);
  manager->VehicleCrash();
  EXPECT_FLOAT_EQ(orbit.minDistance, 0);
}

// Adds a route line and a place to lead it to, for the tests of where the line starts.
class DrivingRoute : public Driving {
 protected:
  void SetUp() override {
    Driving::SetUp();
    auto& line = world.CreateObject("Route");
    line.AddComponent<engine::graphics::LineRenderer>();
    route = &line.AddComponent<NavmeshPathDraw>();
    manager->pathDraw = route;
    destination.transform().SetPosition({30, 0, 30});
    Frames(1);
  }
  NavmeshPathDraw* route = nullptr;
  // Base members are built before these, so the world already exists when this initialiser runs,
  // ahead of SetUp.
  engine::SceneObject& destination = world.CreateObject("Warung");
};

// The target is where the line starts and the destination where it ends. The start follows the
// player's state: getting in and crashing both move it on a running route, with no new DrawPath
// call.
TEST_F(DrivingRoute, TheRouteStartsFromTheVehicleWhileDrivingAndFromThePlayerOnFoot) {
  manager->DrawPath(&destination.transform());
  EXPECT_FALSE(route->stopped);
  EXPECT_EQ(route->target.get(), &manager->player->transform());
  EXPECT_EQ(route->destination, (engine::Vec3{30, 0, 30}));
  manager->UseVehicle(car.car, nullptr);
  EXPECT_EQ(route->target.get(), &car.root->transform());
  // Asking for a route while already driving must also pick the vehicle, not fall back to the
  // player.
  manager->DrawPath(&destination.transform());
  EXPECT_EQ(route->target.get(), &car.root->transform());
  manager->VehicleCrash();
  EXPECT_EQ(route->target.get(), &manager->player->transform());
}

TEST_F(DrivingRoute, AStoppedRouteIsNotRestartedByGettingIn) {
  manager->DrawPath(&destination.transform());
  // A null destination stops the route. Getting in afterwards neither restarts it nor moves its
  // start to the car, and the line keeps no points.
  manager->DrawPath(nullptr);
  EXPECT_TRUE(route->stopped);
  manager->UseVehicle(car.car, nullptr);
  Frames(80);  // past the route's interval
  EXPECT_TRUE(route->stopped);
  EXPECT_EQ(route->lr->positionCount(), 0);
  EXPECT_EQ(route->target.get(), &manager->player->transform());  // kept from before the stop
}

}  // namespace
