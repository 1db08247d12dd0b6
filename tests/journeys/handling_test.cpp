// The taxi's handling, in the town and at three frame rates (the physics keeps its own 0.02 s
// steps, so the car must feel the same at each): parked it neither creeps nor trembles; from a
// standstill it reaches its top speed within 10 s; it takes the crossroads at 30 km/h without
// rolling and slides its tail out on the handbrake; it creeps over a kerb and nudges a wall at
// walking pace without a crash, and a wall at 50 km/h or at full speed is a crash that it does
// not pass through, leaving the player on their feet.

#include "engine/physics/wheel_collider.h"
#include "game/vehicles/car_controller.h"
#include "town_roads.h"

namespace journey {
namespace {

class Handling : public DrivingJourney, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    frame = 1.0f / static_cast<float>(GetParam());
    DrivingJourney::SetUp();
  }
  VantorCarController& Car() { return *world.Find("/Town/Taxi")->GetComponent<VantorCarController>(); }
  engine::SceneObject& Taxi() { return *world.Find("/Town/Taxi"); }
  // Degrees the body leans to one side.
  float Roll() { return glm::degrees(std::asin(std::clamp(Taxi().transform().right().y, -1.0f, 1.0f))); }
  // Straight up the main street at a steady speed (m/s) or flat out, to the boundary wall.
  void UpTheStreetInto(float speed) {
    for (int f = 0; f < static_cast<int>(40 / frame) && Driving(); ++f) {
      SteerFor({-2, 0, 100});
      if (speed > 0) KeepSpeed(speed);
      else Press("W", true);
      Frames();
    }
    LetGo();
  }
};

TEST_P(Handling, ParkedStillThenTopSpeedWithinTenSecondsAndAWallAtFullSpeedIsACrash) {
  VantorCarController& car = Car();
  // parked: the wheel meshes and the body hold still to the millimetre
  Seconds(2);
  const Vec3 rest = Taxi().transform().position();
  engine::SceneObject* wheel = world.Find("/Town/Taxi/Wheels/FL");
  const Vec3 wheelRest = wheel->transform().position();
  float drift = 0, tremble = 0;
  for (int f = 0; f < static_cast<int>(10 / frame); ++f) {
    Frames();
    drift = std::max(drift, glm::distance(Taxi().transform().position(), rest));
    tremble = std::max(tremble, glm::distance(wheel->transform().position(), wheelRest));
  }
  EXPECT_LT(drift, 0.001f);
  EXPECT_LT(tremble, 0.001f);

  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Taxi", Vec3(-4.6f, 0.16f, -55.5f)));
  float toTop = -1, t = 0;
  for (int f = 0; f < static_cast<int>(12 / frame) && toTop < 0; ++f) {
    SteerFor({-2, 0, 100});
    Press("W", true);
    Frames();
    t += frame;
    if (car.carSpeed >= static_cast<float>(car.maxSpeed) - 1) toTop = t;
  }
  ASSERT_GT(toTop, 0) << "never reached " << car.maxSpeed << " km/h";
  EXPECT_LT(toTop, 10) << "seconds to top speed";
  RecordProperty("secondsToTopSpeed", std::to_string(toTop));
  UpTheStreetInto(0);
  EXPECT_FALSE(Driving()) << "a wall at full speed is a crash";
  EXPECT_LT(Taxi().transform().position().z, 86) << "the car went into the wall";
  Seconds(1.5f);
  EXPECT_TRUE(motor->object().activeInHierarchy());
  EXPECT_GT(Feet().y, -0.05f) << "the player stands on the ground";
  EXPECT_LT(Feet().z, 87);
}

TEST_P(Handling, AKerbAndAWallAtWalkingPaceAreNoCrashButAWallAt50KmhIs) {
  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Taxi", Vec3(-4.6f, 0.16f, -55.5f)));
  ASSERT_NO_FATAL_FAILURE(Follow({{{-2, 0, 72}, 14, 3}}, false));
  // over the ring road's far kerb and onto the wall beyond it, at walking pace
  UpTheStreetInto(1.4f);
  // the loop ends only when thrown out; it ran 40 s, ending against the wall still driving
  EXPECT_TRUE(Driving()) << "a kerb or a nudge at walking pace is no crash";
  EXPECT_GT(Taxi().transform().position().z, 84) << "it reached the wall";
  // back off, round, and into the wall again at 50 km/h
  Press("S", true);
  Seconds(3);
  Press("S", false);
  ASSERT_NO_FATAL_FAILURE(StopVehicle());
  const Vec3 at = Taxi().transform().position();
  ASSERT_NO_FATAL_FAILURE(Follow(RouteTo(at, Taxi().transform().forward(), {-2, 0, 30}, true)));
  ASSERT_NO_FATAL_FAILURE(Follow(RouteTo(Taxi().transform().position(), Taxi().transform().forward(), {2, 0, -40})));
  ASSERT_NO_FATAL_FAILURE(
      Follow(RouteTo(Taxi().transform().position(), Taxi().transform().forward(), {2, 0, -45}, true)));
  UpTheStreetInto(50 / 3.6f);
  EXPECT_FALSE(Driving()) << "a wall at 50 km/h is a crash";
}

TEST_P(Handling, TheCrossroadsAt30KmhWithoutRollingAndAHandbrakeSlide) {
  VantorCarController& car = Car();
  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Taxi", Vec3(-4.6f, 0.16f, -55.5f)));
  // The rear tyres' sideways slide, m/s, as the skid marks show it.
  const auto rearSlide = [&] {
    float most = 0;
    for (const auto* wheel : {car.rearLeftCollider.get(), car.rearRightCollider.get()}) {
      engine::WheelHit hit;
      if (wheel->GetGroundHit(hit)) most = std::max(most, std::abs(hit.sidewaysSlip));
    }
    return most;
  };
  float roll = 0, bendSlide = 0;
  const auto watch = [&] {
    roll = std::max(roll, std::abs(Roll()));
    bendSlide = std::max(bendSlide, rearSlide());
  };
  // up to the crossroads and left into the west arm at 30 km/h
  ASSERT_NO_FATAL_FAILURE(Follow({{{-2, 0, -14}, 30 / 3.6f, 4},
                                  {{-2, 0, -4}, 30 / 3.6f, 2.5f},
                                  {{-6, 0, -2}, 30 / 3.6f, 2.5f},
                                  {{-20, 0, -2}, 30 / 3.6f, 3}},
                                 false, watch));
  EXPECT_LT(roll, 6) << "degrees of roll in the bend";
  EXPECT_GT(Taxi().transform().up().y, 0.99f);
  // along the west arm to 45 km/h, then the wheel over and the handbrake held
  for (int f = 0; f < static_cast<int>(8 / frame) && car.carSpeed < 45; ++f) {
    SteerFor({-70, 0, -2});
    Press("W", true);
    Frames();
  }
  Press("W", false);
  float handbrakeSlide = 0;
  for (int f = 0; f < static_cast<int>(1.5f / frame); ++f) {
    Press("Space", true);
    Press("D", true);
    Frames();
    handbrakeSlide = std::max(handbrakeSlide, rearSlide());
  }
  LetGo();
  EXPECT_GT(handbrakeSlide, 1) << "the tail slides out on the handbrake";
  EXPECT_GT(handbrakeSlide, 2 * bendSlide) << "a bend at 30 km/h slid " << bendSlide;
  RecordProperty("rearSlideInTheBend", std::to_string(bendSlide));
  RecordProperty("rearSlideOnTheHandbrake", std::to_string(handbrakeSlide));
  Seconds(3);
  EXPECT_GT(Taxi().transform().up().y, 0.98f) << "on its wheels after the slide";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Handling, testing::Values(30, 60, 120),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
}  // namespace journey
