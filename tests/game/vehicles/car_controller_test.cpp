// The car controller on its rig: standing, pulling away to its top speed, coasting to a stop,
// the handbrake drift and its recovery, and the fuel rules, at several frame rates.

#include <cmath>
#include <cstdio>

#include "engine/base/rounding.h"
#include "vehicle_rig.h"

namespace {

using engine::KeyCode;
using vehicletest::VehicleWorld;

class CarDrive : public VehicleWorld, public ::testing::WithParamInterface<int> {
 protected:
  CarDrive() { fps = GetParam(); }

  // The rear tyres' mean sideways slip over some seconds of play, m/s.
  float RearSlip(const VantorCarController& car, float seconds) {
    float sum = 0;
    int n = 0;
    for (int i = 0; i < static_cast<int>(std::lround(seconds * fps)); ++i) {
      world.Step(1.0f / fps);
      for (auto* wheel : {&car.rearLeftCollider, &car.rearRightCollider}) {
        engine::WheelHit hit;
        if ((*wheel)->GetGroundHit(hit)) sum += std::fabs(hit.sidewaysSlip), ++n;
      }
    }
    return n ? sum / n : 0;
  }
};

float TotalMotorTorque(const VantorCarController& car) {
  float sum = 0;
  for (auto* w : {&car.frontLeftCollider, &car.frontRightCollider, &car.rearLeftCollider, &car.rearRightCollider})
    sum += std::fabs((*w)->motorTorque());
  return sum;
}

TEST_P(CarDrive, AParkedCarNeitherCreepsNorTrembles) {
  VantorCarController& car = Car();
  Play(2);  // settles on its springs
  const engine::Vec3 settled = car.transform().position();
  float wobble = 0;
  for (int i = 0; i < 10 * fps; ++i) {
    world.Step(1.0f / fps);
    engine::Vec3 p;
    engine::Quat q;
    car.rearLeftCollider->GetWorldPose(p, q);
    wobble = std::max(wobble, glm::length(car.rearLeftMesh->transform().position() - settled - (p - settled)));
    wobble = std::max(wobble, glm::length(car.transform().position() - settled));
  }
  EXPECT_LT(wobble, 0.001f);
  EXPECT_NEAR(car.carSpeed, 0, 0.05f);
  // Sat in with the engine running and no pedal: the coast-down holds it still too.
  car.Drive();
  Play(5);
  EXPECT_LT(glm::length(car.transform().position() - settled), 0.002f);
  EXPECT_TRUE(car.engineOn);
}

TEST_P(CarDrive, ReachesItsTopSpeedWithinTenSecondsAndHoldsIt) {
  VantorCarController& car = Car();
  Play(1);
  car.Drive();
  Press(KeyCode::W);
  const float took = Until(10, [&] { return engine::RoundHalfEven(car.carSpeed) >= car.maxSpeed; });
  std::printf("[ measured ] %d fps: 0 to %d km/h in %.2f s\n", fps, car.maxSpeed, took);
  EXPECT_GT(took, 0) << "never reached " << car.maxSpeed << " km/h; at " << car.carSpeed;
  Play(3);  // held at the limit: the motor cuts in and out around it
  EXPECT_NEAR(car.carSpeed, car.maxSpeed, 2.0f);
  EXPECT_NEAR(Speed(car) * 3.6f, car.carSpeed, 2.0f) << "the wheel's speed is the body's";
  EXPECT_LT(std::fabs(car.localVelocityX), 0.1f) << "goes straight";
}

TEST_P(CarDrive, CoastingStopsDeadBelowAQuarterMetreASecond) {
  VantorCarController& car = Car();
  Play(1);
  car.Drive();
  Press(KeyCode::W);
  Play(3);
  Release(KeyCode::W);
  world.Step(1.0f / fps);
  EXPECT_TRUE(car.IsCallPending("DecelerateCar"));
  const float took = Until(60, [&] { return !car.IsCallPending("DecelerateCar"); });
  std::printf("[ measured ] %d fps: coast-down took %.2f s\n", fps, took);
  ASSERT_GT(took, 0);
  EXPECT_EQ(Speed(car), 0.0f);  // stopped dead, not crawling
  EXPECT_TRUE(car.deceleratingCar) << "no new coast-down starts by itself";
  EXPECT_EQ(car.throttleAxis, 0);
  Play(2);
  EXPECT_LT(Speed(car), 0.01f);
}

TEST_P(CarDrive, TheHandbrakeLoosensTheTyresAndTheyGripAgainAfterwards) {
  VantorCarController& car = Car();
  Play(1);
  car.Drive();
  Press(KeyCode::W);
  Play(4);
  const float start = car.FLWextremumSlip;
  const float dt = 1.0f / fps;
  Press(KeyCode::D);
  Press(KeyCode::Space);
  Play(0.1f);
  // Each frame the handbrake raises the axis (to at least 1/m) and the recovery lowers it by
  // dt / 1.5: a third of the frame time a frame from the floor of 0.2.
  EXPECT_NEAR(car.driftingAxis, 0.2f + 0.1f / 3 - dt, 1e-3f);
  EXPECT_FALSE(car.isTractionLocked) << "the recovery ran after the handbrake in the frame";
  Play(1);
  const float axis = car.driftingAxis;
  EXPECT_NEAR(axis, 0.2f + 1.1f / 3 - dt, 2e-3f);
  EXPECT_NEAR(car.FLwheelFriction.extremumSlip, start * 5 * axis, 1e-4f);
  EXPECT_NEAR(car.rearRightCollider->sidewaysFriction.extremumSlip, car.RRWextremumSlip * 5 * axis, 1e-4f);
  EXPECT_EQ(car.frontLeftCollider->sidewaysFriction.asymptoteValue, car.FLwheelFriction.asymptoteValue);
  const float loose = RearSlip(car, 1);
  std::printf("[ measured ] %d fps: rear tyres slip %.2f m/s sideways in a handbrake turn\n", fps, loose);
  Release(KeyCode::Space);
  Release(KeyCode::D);
  world.Step(1.0f / fps);
  EXPECT_TRUE(car.IsCallPending("RecoverTraction"));
  const float took = Until(3, [&] { return !car.IsCallPending("RecoverTraction"); });
  ASSERT_GT(took, 0);
  EXPECT_EQ(car.driftingAxis, 0);
  for (const engine::WheelCollider* w : {car.frontLeftCollider.get(), car.frontRightCollider.get(),
                                         car.rearLeftCollider.get(), car.rearRightCollider.get()})
    EXPECT_EQ(w->sidewaysFriction.extremumSlip, start);
  EXPECT_EQ(car.FLwheelFriction.extremumSlip, start);
  // The same turn with the tyres gripping.
  Press(KeyCode::D);
  const float gripping = RearSlip(car, 1);
  std::printf("[ measured ] %d fps: rear tyres slip %.2f m/s in the same turn gripping\n", fps, gripping);
  EXPECT_GT(loose, gripping * 1.3f) << "loose tyres slide more";
}

TEST_P(CarDrive, AnEmptyTankStopsTheEngineAndTheCarDoesNotDriveOn) {
  VantorCarController& car = Car();
  car.fuel = true;
  car.fuelMax = 10;
  car.fuelCurrent = 1;
  car.fuelDecreaseSpeed = 100;  // km/h·s a unit: about 2 s of pulling away
  Play(1);
  car.Drive();
  Press(KeyCode::W);  // and held throughout
  ASSERT_GT(Until(20, [&] { return !car.engineOn; }), 0);
  EXPECT_LE(car.fuelCurrent, 0);
  EXPECT_EQ(TotalMotorTorque(car), 0) << "the wheels lose their torque with the engine";
  const float atStop = Speed(car);
  EXPECT_GT(atStop, 3);
  float before = atStop;
  for (int i = 0; i < 10 * fps; ++i) {
    world.Step(1.0f / fps);
    ASSERT_LE(Speed(car), before + 1e-3f) << "rolls out, never pulled on";
    before = Speed(car);
  }
  EXPECT_LT(Speed(car), atStop - 0.5f);
  EXPECT_EQ(TotalMotorTorque(car), 0);
  // Refilled while seated: the engine stays off until the next entry.
  car.fuelCurrent = car.fuelMax;
  Play(1);
  EXPECT_FALSE(car.engineOn);
  EXPECT_EQ(TotalMotorTorque(car), 0);
  car.UnDrive();
  car.Drive();
  EXPECT_TRUE(car.engineOn);
}

TEST_P(CarDrive, LeavingWithThePedalDownTakesTheTorqueOff) {
  VantorCarController& car = Car();
  Play(1);
  car.Drive();
  Press(KeyCode::W);
  Play(2);
  ASSERT_GT(TotalMotorTorque(car), 0);
  car.UnDrive();
  Play(0.1f);
  EXPECT_EQ(TotalMotorTorque(car), 0);
  EXPECT_FALSE(car.engineOn);
  const float out = Speed(car);
  Play(5);
  EXPECT_LT(Speed(car), out);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CarDrive, ::testing::Values(30, 60, 120),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

using CarRules = VehicleWorld;

TEST_F(CarRules, WithAnEmptyTankOnlySteeringAndHandbrakeWork) {
  VantorCarController& car = Car();
  car.fuel = true;
  car.fuelMax = 10;
  car.fuelCurrent = 0;
  car.fuelDecreaseSpeed = 100;
  Play(1);
  const engine::Vec3 at = car.transform().position();
  car.Drive();
  EXPECT_FALSE(car.engineOn);
  EXPECT_FALSE(car.IsCallPending("CarSounds"));
  Press(KeyCode::W);
  Press(KeyCode::A);
  Play(2);
  EXPECT_LT(glm::length(car.transform().position() - at), 0.01f);
  EXPECT_EQ(TotalMotorTorque(car), 0);
  EXPECT_EQ(car.steeringAxis, -1);
  EXPECT_LT(car.frontLeftCollider->steerAngle(), -20);
}

TEST_F(CarRules, WithoutFuelInUseTheTankNeverEmptiesAndTheEngineAlwaysStarts) {
  VantorCarController& car = Car();
  car.fuel = false;
  car.fuelCurrent = 0;
  Play(1);
  car.Drive();
  EXPECT_TRUE(car.engineOn);
  Press(KeyCode::W);
  Play(4);
  EXPECT_GT(car.carSpeed, 30);
  EXPECT_EQ(car.fuelCurrent, 0);
  EXPECT_TRUE(car.engineOn);
}

TEST_F(CarRules, TheSpeedLimitComparesTheSpeedRoundedHalfToEven) {
  VantorCarController& car = Car();
  Play(1);
  car.Drive();
  world.Step(1.0f / fps);
  struct Case {
    float speed;
    bool drives;
  };
  for (Case c : {Case{88.5f, true}, Case{89.4f, true}, Case{89.5f, false}, Case{90.5f, false}, Case{91, false}}) {
    car.throttleAxis = 1;
    car.carSpeed = c.speed;
    car.GoForward();
    EXPECT_EQ(TotalMotorTorque(car) > 0, c.drives) << c.speed << " km/h";
  }
  // Reverse: the limit is on the rounded speed's size.
  for (Case c : {Case{-44.4f, true}, Case{-44.5f, true}, Case{-45.5f, false}}) {
    car.throttleAxis = -1;
    car.carSpeed = c.speed;
    car.GoReverse();
    EXPECT_EQ(TotalMotorTorque(car) > 0, c.drives) << c.speed << " km/h";
  }
}

TEST_F(CarRules, GettingBackInWhileTheEngineDiesAwayKeepsItSounding) {
  const auto clip = HearWith("hum", 0.1f);
  VantorCarController& car = Car();
  car.carEngineSound->clip = clip.get();
  Play(1);
  car.Drive();
  Play(0.5f);
  EXPECT_NEAR(car.carEngineSound->volume, 0.5f, 0.05f) << "fades in over a second";
  Play(0.6f);
  EXPECT_EQ(car.carEngineSound->volume, 1);
  car.UnDrive();
  Play(0.5f);
  EXPECT_NEAR(car.carEngineSound->volume, 0.5f, 0.05f);
  car.Drive();  // the fade in takes over; the fade out never gets to stop the source
  Play(1.2f);
  EXPECT_EQ(car.carEngineSound->volume, 1);
  EXPECT_TRUE(car.carEngineSound->isPlaying());
  car.UnDrive();
  Play(1.1f);
  EXPECT_EQ(car.carEngineSound->volume, 0);
  EXPECT_FALSE(car.carEngineSound->isPlaying());
}

// A pedal against the way the car still rolls brakes every wheel instead of driving, once it
// rolls faster than 1 m/s that way; slower, the pedal drives.
TEST_F(CarRules, APedalAgainstTheRollBrakesAllFourWheels) {
  VantorCarController& car = Car();
  Play(1);
  car.Drive();
  world.Step(1.0f / fps);
  struct Case {
    bool forward;
    float rollingZ;  // m/s along the car, as the frame measured it
    bool brakes;
  };
  for (Case c :
       {Case{true, -1.5f, true}, Case{true, -0.9f, false}, Case{false, 1.5f, true}, Case{false, 0.9f, false}}) {
    car.ThrottleOff();
    for (auto* w : {&car.frontLeftCollider, &car.frontRightCollider, &car.rearLeftCollider, &car.rearRightCollider})
      (*w)->SetBrakeTorque(0);
    car.carSpeed = 0;
    car.throttleAxis = c.forward ? 0.5f : -0.5f;  // a pedal held a while
    car.localVelocityZ = c.rollingZ;
    if (c.forward) car.GoForward();
    else car.GoReverse();
    for (auto* w : {&car.frontLeftCollider, &car.frontRightCollider, &car.rearLeftCollider, &car.rearRightCollider})
      EXPECT_EQ((*w)->brakeTorque(), c.brakes ? 350.0f : 0.0f) << c.forward << " " << c.rollingZ;
    EXPECT_EQ(TotalMotorTorque(car) > 0, !c.brakes) << c.forward << " " << c.rollingZ;
  }
}

// The tyre screech: on while drifting, or with the tyres loosened above 12 km/h; off once they
// grip or the car is below 12 km/h. Loosened at exactly 12 km/h it is left as it was.
TEST_F(CarRules, TheScreechFollowsTheDriftAndIsLeftAloneAtExactlyTwelve) {
  const auto clip = HearWith("squeal", 1);
  VantorCarController& car = Car();
  car.tireScreechSound->clip = clip.get();
  car.tireScreechSound->loop = true;
  Play(1);
  struct Case {
    bool drifting, locked;
    float speed;  // km/h
    bool playingBefore, playingAfter;
  };
  for (Case c :
       {Case{true, false, 0, false, true}, Case{false, true, 12.5f, false, true},
        Case{false, true, -12.5f, false, true}, Case{false, true, 12, true, true}, Case{false, true, 12, false, false},
        Case{false, true, 11, true, false}, Case{false, false, 40, true, false}}) {
    if (c.playingBefore) car.tireScreechSound->Play();
    else car.tireScreechSound->Stop();
    ASSERT_EQ(car.tireScreechSound->isPlaying(), c.playingBefore);
    car.isDrifting = c.drifting;
    car.isTractionLocked = c.locked;
    car.carSpeed = c.speed;
    car.CarSounds();
    EXPECT_EQ(car.tireScreechSound->isPlaying(), c.playingAfter)
        << c.drifting << " " << c.locked << " " << c.speed << " km/h, before " << c.playingBefore;
  }
}

TEST_F(CarRules, ADrivingButtonShrinksWhileHeldOnlyWhenAskedTo) {
  for (bool shrink : {true, false}) {
    auto& button = world.CreateObject("Pedal");
    button.transform().SetLocalScale({2, 2, 1});
    auto& input = button.AddComponent<VantorTouchInput>();
    input.changeScaleOnPressed = shrink;
    world.Step(1.0f / fps);
    input.ButtonDown();
    EXPECT_TRUE(input.buttonPressed);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, shrink ? 1.7f : 2) << shrink;
    input.ButtonUp();
    EXPECT_FALSE(input.buttonPressed);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 2);
  }
}

}  // namespace
