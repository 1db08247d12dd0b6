// The chase camera's smoothing, height and turning with its target, and the car kit's follow
// camera.

#include "game/vehicles/vehicle_camera.h"

#include "../core/hub_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::Vec3;

class Cameras : public hubtest::Hub {
 protected:
  void SetUp() override {
    Hub::SetUp();
    car.transform().SetPosition({0, 1, 0});
    chase = &world.CreateObject("ChaseCamera").AddComponent<Korvani::VehicleCamera>();
    chase->target = &car.transform();
    chase->offset = {0, 3, -8};
  }
  Vec3 At() const { return chase->transform().position(); }
  engine::SceneObject& car = world.CreateObject("Car");
  Korvani::VehicleCamera* chase = nullptr;
};

TEST_F(Cameras, TheChaseCameraClosesAnEighthOfTheGapAFrameWhateverTheFrameTimeAndHoldsItsHeightAtOnce) {
  EXPECT_FLOAT_EQ(chase->smoothSpeed, 0.125f);
  for (float frame : {0.02f, 0.1f}) {
    chase->transform().SetPosition({0, 0, 0});  // the goal is (0, 4, -8): 8 m behind on the ground
    Frames(1, frame);
    EXPECT_NEAR(At().z, -1, 1e-5f) << frame;
    EXPECT_FLOAT_EQ(At().y, 4) << frame;
    // Looking at the car.
    EXPECT_NEAR(glm::dot(chase->transform().forward(), glm::normalize(Vec3{0, 1, 0} - At())), 1, 1e-5f);
  }
}

TEST_F(Cameras, TheGoalTurnsWithTheTargetButTheHeightDoesNot) {
  car.transform().SetEulerAngles({0, 90, 0});  // facing +x: behind is -x
  chase->smoothSpeed = 1;
  car.transform().SetLocalScale(Vec3(3));  // the offset is a direction: scale does not stretch it
  Frames(1);
  EXPECT_NEAR(At().x, -8, 1e-4f);
  EXPECT_NEAR(At().z, 0, 1e-4f);
  EXPECT_FLOAT_EQ(At().y, 4);
}

// A body is drawn between its last two steps of 0.02 s. At 60 frames a second the frames fall
// between steps unevenly; a camera that followed the stepped pose would sit a varying distance
// from the drawn car, frame to frame, and the picture would shake.
TEST_F(Cameras, TheChaseCameraFollowsTheDrawnPoseOfABodySoItDoesNotShake) {
  auto& body = car.AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  car.AddComponent<engine::BoxCollider>();
  chase->smoothSpeed = 1;
  body.SetVelocity({0, 0, 10});
  Frames(3, 1.0f / 60);
  float nearest = 1e9f, farthest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1, 1.0f / 60);
    const float gap = glm::distance(At(), body.interpolatedPosition());
    nearest = std::min(nearest, gap), farthest = std::max(farthest, gap);
  }
  EXPECT_LT(farthest - nearest, 1e-3f) << "the camera's distance from the drawn car wavers";
}

TEST_F(Cameras, SmoothingIsClampedBetweenStandingAndSnapping) {
  struct Case {
    float smoothSpeed;
    float z;
  };
  for (const Case c : {Case{1, -8}, Case{5, -8}, Case{0, 4}, Case{-2, 4}}) {
    chase->smoothSpeed = c.smoothSpeed;
    chase->transform().SetPosition({0, 0, 4});
    Frames(1);
    EXPECT_NEAR(At().z, c.z, 1e-5f) << c.smoothSpeed;
    EXPECT_FLOAT_EQ(At().y, 4) << c.smoothSpeed;
  }
}

TEST_F(Cameras, TheFollowCameraKeepsItsStartingOffsetClosingFourPercentAStep) {
  auto& camera = world.CreateObject("Camera");
  camera.transform().SetPosition({0, 5, -10});
  camera.transform().SetEulerAngles({20, 0, 0});
  auto& follow = car.AddComponent<CameraFollow>();
  follow.carTransform = &car.transform();
  follow.mainCam = &camera.transform();
  chase->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(follow.absoluteInitCameraPosition, (Vec3{0, 4, -10}));
  car.transform().SetPosition({0, 1, 100});
  const Vec3 before = camera.transform().position();
  Frames(1);  // one physics step
  EXPECT_NEAR(camera.transform().position().z - before.z, 0.04f * 100, 1e-3f);
  EXPECT_NEAR(camera.transform().eulerAngles().x, 20, 1e-3f);  // never turned
}

}  // namespace
