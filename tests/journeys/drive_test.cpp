// Driving the town: into the taxi by its prompt, up the main street and round the corner at the
// crossroads, and out again onto free ground; then the scooter the same way.

#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"
#include "town_roads.h"

namespace journey {
namespace {

class Drive : public DrivingJourney {};

TEST_F(Drive, TheTaxiUpTheMainStreetAndRoundTheCorner) {
  auto* taxi = world.Find("/Town/Taxi");
  ASSERT_NE(taxi, nullptr);
  auto* interaction = world.Find("/Town/Taxi/Interaction")->GetComponent<Korvani::InteractedObject>();
  ASSERT_NO_FATAL_FAILURE(WalkTo({{-4.6f, 0.16f, -55.5f}}));
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(taxi->transform().position())));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return interaction; }));
  Tap("E");
  Seconds(0.5f);
  ASSERT_TRUE(Driving());
  ASSERT_EQ(Vehicle(), taxi);
  Picture("drive_taxi_in");
  ASSERT_NO_FATAL_FAILURE(Follow(RouteTo(taxi->transform().position(), taxi->transform().forward(), {-45, 0, -2})));
  Picture("drive_taxi_corner");
  const Vec3 at = taxi->transform().position();
  EXPECT_LT(std::abs(at.z + 2), 2.5f);
  EXPECT_LT(at.x, -40);
  // the car stands on its wheels, upright
  EXPECT_GT(taxi->transform().up().y, 0.98f);
  TapUi(*world.Find("/Town/HUD/Gameplay/Vehicle Controls/Exit"));
  Seconds(1);
  EXPECT_FALSE(Driving());
  const Vec3 feet = Feet();
  EXPECT_LT(glm::distance(feet, taxi->transform().position()), 3.0f);
  EXPECT_GT(feet.y, -0.1f);
  // back on foot: the player walks away from the car
  ASSERT_NO_FATAL_FAILURE(WalkTo({{feet.x - 4, 0.16f, feet.z - 4}}));
}

TEST_F(Drive, TheScooterUpTheStreetAndBackOnItsWheels) {
  auto* scooter = world.Find("/Town/Scooter");
  auto& bike = *scooter->GetComponent<Tarsel::BikeController>();
  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Scooter", Vec3(-5.4f, 0.16f, -53.5f)));
  EXPECT_TRUE(bike.engineOn);
  Seconds(1);
  Picture("drive_scooter_on");
  ASSERT_NO_FATAL_FAILURE(Follow({{{-2.5f, 0, -44}, 4, 2.5f}, {{-2, 0, -20}, 9, 3}}, false));
  EXPECT_GT(bike.currentSpeed, 5);
  Picture("drive_scooter_street");
  ASSERT_NO_FATAL_FAILURE(
      Follow(RouteTo(scooter->transform().position(), scooter->transform().forward(), {-45, 0, -2})));
  EXPECT_GT(scooter->transform().up().y, 0.95f) << "standing up again";
  ASSERT_NO_FATAL_FAILURE(GetOut());
  EXPECT_GT(Feet().y, -0.05f);
}

}  // namespace
}  // namespace journey
