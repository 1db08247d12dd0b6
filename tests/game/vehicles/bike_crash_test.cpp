// A ride into a wall on the hub: the bike's own test of a sudden loss of speed ends the armed
// drive through its vehicle actions, and the player is back on foot.

#include "driving_rig.h"
#include "engine/input/input.h"

namespace {

class BikeCrash : public drivingtest::Driving {
 protected:
  void Key(engine::InputEventKind kind) { engine::Input::Of(world).Queue({.kind = kind, .key = engine::KeyCode::W}); }
};

TEST_F(BikeCrash, RidingIntoAWallEndsTheDriveWithoutTheExitList) {
  Tarsel::BikeController& ridden = *bike.bike;
  bike.actions->crashFunction = true;
  bike.actions->velocity = 1000;  // the contact alone never counts: only the speed lost
  // The test's window takes its first speed after the frame's physics, so a hit in the first
  // frame of a window goes unseen (one frame in three at 50 frames a second; a wall at 25 m is
  // met in such a frame). This wall is met in the middle of a window.
  drivingtest::StaticBox(world, "Wall", {6, 1, 24.5f}, {6, 2, 1});
  Seconds(1);
  manager->UseVehicle(nullptr, &ridden);
  Seconds(1.1f);  // armed a second after the use list
  ASSERT_TRUE(manager->isDriving);
  Key(engine::InputEventKind::KeyDown);
  float before = 0, drop = 0;
  for (int i = 0; i < 600 && manager->isDriving; ++i) {
    Seconds(0.02f);
    const float speed = glm::length(bike.body->velocity());
    drop = std::max(drop, before - speed);
    before = speed;
  }
  Key(engine::InputEventKind::KeyUp);
  EXPECT_GT(drop, ridden.decelerationSpeed) << "it hit the wall hard";
  EXPECT_GE(ridden.crashCalls, 1);
  EXPECT_FALSE(manager->isDriving);
  EXPECT_FALSE(ridden.isDriving);
  EXPECT_TRUE(ridden.isCrashed);
  EXPECT_EQ(ridden.wheelColliders[0]->motorTorque(), 0) << "no throttle left on the rear wheel";
  ExpectOnFoot(true);
  EXPECT_FALSE(drivingtest::Journal().empty());
  for (const std::string& heard : drivingtest::Journal()) EXPECT_NE(heard, "common exit");
}

}  // namespace
