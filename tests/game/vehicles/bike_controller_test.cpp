// The motorbike controller on its rig: standing, pulling away through the gears, leaning
// into circles, wheelies, crashes, a single gear, the speed with the engine off, nitrous and
// the input ramps.

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "game/vehicles/vehicle_actions.h"
#include "vehicle_rig.h"

namespace {

using engine::KeyCode;
using Tarsel::BikeController;

class BikeRide : public vehicletest::VehicleWorld {
 public:
  void PressKey(KeyCode k) { Press(k); }
  void ReleaseKey(KeyCode k) { Release(k); }

 protected:
  // Roll in degrees, signed: positive leans right.
  static float Lean(const BikeController& bike) {
    const float z = bike.transform().eulerAngles().z;
    return -(z > 180 ? z - 360 : z);
  }
  static float Heading(const BikeController& bike) { return bike.transform().eulerAngles().y; }
};

// Keeps the throttle on below the target speed and off above it, as a rider would.
struct Cruise {
  BikeRide& ride;
  bool on = false;
  void Hold(const BikeController& bike, float target) {
    const bool want = bike.currentSpeed < target;
    if (want != on) want ? ride.PressKey(KeyCode::W) : ride.ReleaseKey(KeyCode::W);
    on = want;
  }
};

TEST_F(BikeRide, StandsOnItsWheelsParkedAndRidden) {
  BikeController& bike = Bike();
  Play(1);
  const engine::Vec3 settled = bike.transform().position();
  Play(5);
  EXPECT_LT(std::fabs(Lean(bike)), 0.5f);
  EXPECT_LT(glm::length(bike.transform().position() - settled), 0.005f);
  bike.Drive();  // lifted by a metre and dropped back on its wheels
  Play(3);
  const float lean = Lean(bike);
  EXPECT_LT(std::fabs(lean), 3) << "lands upright";
  Play(3);
  EXPECT_LE(std::fabs(Lean(bike)), std::fabs(lean) + 0.01f) << "and stays up, neither falling nor rocking";
  EXPECT_LT(bike.currentSpeed, 0.02f);
  EXPECT_LT(glm::length(bike.transform().position() - settled), 0.02f);
}

TEST_F(BikeRide, PullsAwayAndGoesUpThroughItsGears) {
  BikeController& bike = Bike({0, 0.45f, -250});
  Play(1);
  bike.Drive();
  Press(KeyCode::W);
  std::vector<int> gears{bike.currentGear};
  std::map<int, float> torqueInGear;
  float fastest = 0, topAt = -1;
  for (int i = 0; i < 12 * fps; ++i) {
    world.Step(1.0f / fps);
    if (bike.currentGear != gears.back()) gears.push_back(bike.currentGear);
    if (bike.firstGearTorque > 0) torqueInGear[bike.currentGear] = bike.firstGearTorque;
    ASSERT_GE(bike.rpm, 0);
    ASSERT_LE(bike.rpm, 1);
    ASSERT_GE(bike.sound->pitch, 1);
    ASSERT_LE(bike.sound->pitch, 3);
    fastest = std::max(fastest, bike.currentSpeed);
    if (topAt < 0 && bike.currentSpeed >= bike.maxSpeed * 0.99f) topAt = static_cast<float>(i + 1) / fps;
  }
  std::printf("[ measured ] 0 to %.1f m/s in %.2f s; fastest %.2f, at z %.0f\n", bike.maxSpeed, topAt, fastest,
              bike.transform().position().z);
  EXPECT_NEAR(bike.maxSpeed, 31.29f, 0.01f) << "70 mph";
  // From the default gear 1 down to 0 at a standstill, then up one at a time.
  EXPECT_EQ(gears, (std::vector<int>{1, 0, 1, 2, 3, 4, 5}));
  const std::map<int, float> table{{1, 470}, {2, 440}, {3, 410}, {4, 380}, {5, 350}};
  for (auto [gear, torque] : table) EXPECT_FLOAT_EQ(torqueInGear[gear], torque) << "gear " << gear;
  EXPECT_GT(topAt, 0);
  EXPECT_LT(topAt, 10);
  EXPECT_LT(fastest, bike.maxSpeed + 0.5f) << "the drive stops above the top speed";
  EXPECT_LT(std::fabs(Lean(bike)), 1);
}

TEST_F(BikeRide, LeansIntoAFullCircleEitherWayAndStandsUpAgain) {
  struct Case {
    KeyCode steer, lean;
    float side;
  };
  for (Case c : {Case{KeyCode::D, KeyCode::Mouse1, 1}, Case{KeyCode::A, KeyCode::Mouse0, -1}}) {
    BikeController& bike = Bike({c.side * 60, 0.45f, 0});
    Play(1);
    bike.Drive();
    Cruise cruise{*this};
    for (int i = 0; i < 3 * fps; ++i) cruise.Hold(bike, 9), world.Step(1.0f / fps);
    Press(c.steer);
    Press(c.lean);
    float turned = 0, last = Heading(bike), most = 0;
    for (int i = 0; i < 15 * fps && std::fabs(turned) < 360; ++i) {
      cruise.Hold(bike, 9);
      world.Step(1.0f / fps);
      float d = Heading(bike) - last;
      d += d > 180 ? -360 : d < -180 ? 360 : 0;
      turned += d;
      last = Heading(bike);
      most = std::max(most, Lean(bike) * c.side);
    }
    std::printf("[ measured ] %+.0f: turned %.0f degrees, leaning up to %.1f\n", c.side, turned, most);
    EXPECT_GE(turned * c.side, 360) << "a full circle, the way it steers";
    EXPECT_GT(most, 30);
    EXPECT_LE(most, bike.maxLeanAngle + 2) << "the lean torques stop at the lean limit";
    Release(c.steer);
    Release(c.lean);
    const float took = Until(6, [&] {
      cruise.Hold(bike, 9);
      return std::fabs(Lean(bike)) < 3;
    });
    std::printf("[ measured ] stood up within 3 degrees in %.2f s\n", took);
    EXPECT_GT(took, 0);
    bike.object().SetActive(false);
  }
}

TEST_F(BikeRide, AWheelieLiftsTheFrontWheel) {
  BikeController& bike = Bike();
  Play(1);
  bike.Drive();
  Cruise cruise{*this};
  for (int i = 0; i < 2 * fps; ++i) cruise.Hold(bike, 4), world.Step(1.0f / fps);
  ASSERT_TRUE(bike.wheelColliders[1]->isGrounded());
  // Full throttle and the bike pulled back.
  if (!cruise.on) Press(KeyCode::W);
  Press(KeyCode::LeftControl);
  const float took =
      Until(2, [&] { return !bike.wheelColliders[1]->isGrounded() && bike.wheelColliders[0]->isGrounded(); });
  std::printf("[ measured ] front wheel up after %.2f s\n", took);
  EXPECT_GT(took, 0);
  const float pitch = bike.transform().eulerAngles().x;
  EXPECT_GT(pitch, 180) << "nose up (negative pitch)";
  Release(KeyCode::LeftControl);
  Release(KeyCode::W);
  EXPECT_GT(Until(3, [&] { return bike.wheelColliders[1]->isGrounded(); }), 0) << "and it comes down again";
}

TEST_F(BikeRide, ASuddenLossOfSpeedCallsTheCrashOfItsVehicleActions) {
  struct Case {
    float speed;
    bool crashFunction;
    int calls;
  };
  int n = 0;
  for (Case c : {Case{14, true, 1}, Case{14, false, 0}, Case{3, true, 0}}) {
    const float x = -200.0f + 60 * n++;
    auto& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({x, 1, 30});
    wall.AddComponent<engine::BoxCollider>().size = {6, 2, 1};
    BikeController& bike = Bike({x, 0.45f, 0});
    auto& actions = bike.object().AddComponent<Korvani::VehicleActions>();
    actions.crashFunction = c.crashFunction;
    actions.velocity = 1000;  // only the bike's own test, not the contact speed
    Play(1);
    bike.Drive();
    Cruise cruise{*this};
    float before = 0, drop = 0;
    for (int i = 0; i < 12 * fps; ++i) {
      cruise.Hold(bike, c.speed);
      world.Step(1.0f / fps);
      drop = std::max(drop, before - Speed(bike));
      before = Speed(bike);
    }
    Release(KeyCode::W);
    std::printf("[ measured ] %.0f m/s into a wall: lost up to %.1f m/s in a frame\n", c.speed, drop);
    EXPECT_GT(drop, 1) << "reached the wall";
    EXPECT_EQ(bike.crashCalls, c.calls) << c.speed << " m/s, crashFunction " << c.crashFunction;
    bike.object().SetActive(false);
  }
}

TEST_F(BikeRide, ACrashTaggedTriggerCallsTheCrashOncePerListedTag) {
  BikeController& bike = Bike();
  auto& actions = bike.object().AddComponent<Korvani::VehicleActions>();
  actions.crashFunction = true;
  bike.crashTag = {"Hazard", "Ditch", "Hazard"};
  // A low branch that the body runs through, above the probe box at the bike's foot (which
  // would be a second collider entering).
  auto& branch = world.CreateObject("Branch");
  branch.SetTag("Hazard");
  branch.transform().SetPosition({0, 0.85f, 12});
  auto& box = branch.AddComponent<engine::BoxCollider>();
  box.size = {4, 0.3f, 2};
  box.isTrigger = true;
  Play(1);
  bike.Drive();
  Cruise cruise{*this};
  for (int i = 0; i < 5 * fps; ++i) cruise.Hold(bike, 5), world.Step(1.0f / fps);
  EXPECT_GT(bike.transform().position().z, 14);
  EXPECT_EQ(bike.crashCalls, 2) << "a tag listed twice calls twice";
}

TEST_F(BikeRide, ASingleGearGivesFiniteTorquesAndRatios) {
  struct Case {
    bool automatic;
    int gears;
  };
  int n = 0;
  for (Case c : {Case{true, 6}, Case{false, 1}}) {
    BikeController& bike = Bike({-100.0f + 50 * n++, 0.45f, -200});
    bike.isAutomatic = c.automatic;
    bike.numGears = c.gears;
    bike.pedalSystem = true;  // the pedals divide by the ratio of the gear
    bike.pedalRotationOBJ = &world.CreateObject("Crank");
    bike.pedals = {&world.CreateObject("Pedal")};
    Play(1);
    EXPECT_EQ(bike.numGears, 1);
    EXPECT_EQ(bike.currentGear, 0);
    EXPECT_TRUE(std::isfinite(bike.torqueDifference) && std::isfinite(bike.gearRatioDifference));
    bike.Drive();
    Press(KeyCode::W);
    for (int i = 0; i < 8 * fps; ++i) {
      world.Step(1.0f / fps);
      ASSERT_TRUE(std::isfinite(bike.firstGearTorque));
      ASSERT_TRUE(std::isfinite(bike.wheelColliders[0]->motorTorque()));
      ASSERT_TRUE(std::isfinite(bike.transform().position().z));
      ASSERT_TRUE(std::isfinite(bike.pedals[0]->transform().localRotation().w));
    }
    EXPECT_GT(bike.currentSpeed, 20) << "automatic " << c.automatic;
    EXPECT_EQ(bike.currentGear, 0);
    Release(KeyCode::W);
    bike.object().SetActive(false);
  }
}

TEST_F(BikeRide, WithTheEngineOffTheSpeedIsStillMeasuredAndNothingDrives) {
  BikeController& bike = Bike({0, 0.45f, -250});
  bike.fuel = true;
  bike.fuelMax = 5;
  bike.fuelCurrent = 0.2f;
  bike.fuelDecreaseSpeed = 20;  // metres a unit
  Play(1);
  bike.Drive();
  Press(KeyCode::W);  // and held
  ASSERT_GT(Until(10, [&] { return !bike.engineOn; }), 0);
  EXPECT_EQ(bike.wheelColliders[0]->motorTorque(), 0);
  const float atStop = bike.currentSpeed;
  EXPECT_GT(atStop, 3);
  float before = atStop;
  for (int i = 0; i < 5 * fps; ++i) {
    world.Step(1.0f / fps);
    ASSERT_FLOAT_EQ(bike.currentSpeed, Speed(bike)) << "measured every frame";
    ASSERT_EQ(bike.wheelColliders[0]->motorTorque(), 0);
    if (i % (fps / 2) == fps / 2 - 1) {
      EXPECT_LT(bike.currentSpeed, before) << "nothing drives it: slower every half second";
      before = bike.currentSpeed;
    }
  }
  EXPECT_LT(bike.currentSpeed, atStop * 0.5f);
  // Refilled while riding: the engine stays off until the next entry.
  bike.fuelCurrent = bike.fuelMax;
  Play(1);
  EXPECT_FALSE(bike.engineOn);
  EXPECT_EQ(bike.wheelColliders[0]->motorTorque(), 0);
}

TEST_F(BikeRide, HoldingNitrousBoostsForThreeTanksOfThreeSeconds) {
  fps = 50;  // a physics step a frame
  BikeController& bike = Bike({0, 0.45f, -280});
  auto& nitrous = bike.object().AddComponent<Tarsel::NitrousManager>();
  nitrous.vfx = &world.CreateObject("Flame");
  Play(1);
  EXPECT_FALSE(nitrous.vfx->activeSelf());
  bike.Drive();
  Press(KeyCode::LeftAlt);
  float boosted = 0;
  float torqueBoost = 0;
  for (int i = 0; i < 12 * fps; ++i) {
    world.Step(1.0f / fps);
    if (nitrous.isBoosting) boosted += 1.0f / fps;
    if (nitrous.isBoosting) torqueBoost = std::max(torqueBoost, bike.firstGearTorque - bike.ogTorque);
  }
  std::printf("[ measured ] boosted for %.2f s\n", boosted);
  EXPECT_NEAR(boosted, 9, 0.1f);
  EXPECT_FLOAT_EQ(torqueBoost, nitrous.nitrousPower) << "first gear, raised by the boost";
  EXPECT_EQ(nitrous.numberOfTanks, 0);
  EXPECT_FALSE(nitrous.vfx->activeSelf()) << "no tank: no effect";
  // Let go: the last tank used had its refill time set full, so one comes back at once, empty;
  // it fills over the refill time and then the next one comes.
  Release(KeyCode::LeftAlt);
  Play(0.1f);
  EXPECT_EQ(nitrous.numberOfTanks, 1);
  EXPECT_LT(nitrous.timeToEmptyTank, 0.1f);
  Play(4.8f);
  EXPECT_EQ(nitrous.numberOfTanks, 1);
  EXPECT_GT(nitrous.timeToEmptyTank, 2.8f);
  Play(0.3f);
  EXPECT_EQ(nitrous.numberOfTanks, 2);
}

TEST_F(BikeRide, TheInputsRampOverTheSmoothingTime) {
  BikeController& bike = Bike();
  Tarsel::Input_Manager& in = *bike.object().GetComponent<Tarsel::Input_Manager>();
  Play(1);
  Press(KeyCode::W);
  Play(0.2f);
  EXPECT_EQ(in.vInput, 0) << "nothing while not ridden";
  bike.Drive();
  struct Step {
    float seconds;
    std::vector<KeyCode> press, release;
    float v, hz;
  };
  // 60 fps, smoothing 0.5 s: full in 0.5 s and back to 0 in 0.5 s. Against the other way it
  // falls at twice the pace (0.5 to 0 in 8 frames), then climbs at the usual one (7 frames: -7/30).
  const Step steps[] = {
      {0.25f, {}, {}, 0.5f, 0},           {0.5f, {KeyCode::D}, {}, 1, 1},
      {0.25f, {}, {KeyCode::W}, 0.5f, 1}, {0.25f, {KeyCode::S}, {}, -7.0f / 30, 1},
      {0.25f, {}, {}, -22.0f / 30, 1},    {0.5f, {}, {KeyCode::S, KeyCode::D}, 0, 0},
  };
  for (const Step& s : steps) {
    for (KeyCode k : s.press) Press(k);
    for (KeyCode k : s.release) Release(k);
    Play(s.seconds);
    EXPECT_NEAR(in.vInput, s.v, 0.02f) << "step " << (&s - steps);
    EXPECT_NEAR(in.hzInput, s.hz, 0.02f) << "step " << (&s - steps);
  }
  Press(KeyCode::LeftShift);
  Press(KeyCode::LeftControl);
  Press(KeyCode::Space);
  Play(0.05f);
  EXPECT_EQ(in.wheelieInput, 1) << "LeftShift wins";
  EXPECT_EQ(in.frontBreakInput, 1);
  bike.UnDrive();
  Play(0.05f);
  EXPECT_EQ(in.wheelieInput, 0);
  EXPECT_EQ(in.vInputTime, 0);
}

// The steer limit: 25 degrees standing, narrowing with speed toward 5 at 50 mph; lean input
// the same way adds 2.5 within that limit, lean against the steering adds nothing.
TEST_F(BikeRide, TheSteerLimitNarrowsWithSpeedAndLeanAddsWithinIt) {
  BikeController& bike = Bike({0, 0.45f, -250});
  Play(1);
  bike.Drive();
  Play(3);
  const engine::WheelCollider& front = *bike.wheelColliders[1];
  struct Case {
    bool right, leanRight, leanLeft;
    float steer;  // degrees, standing
  };
  for (Case c : {Case{true, false, false, 25}, Case{true, true, false, 25}, Case{true, false, true, 25},
                 Case{false, false, true, -2.5f}, Case{false, true, false, 2.5f}}) {
    if (c.right) Press(KeyCode::D);
    if (c.leanRight) Press(KeyCode::Mouse1);
    if (c.leanLeft) Press(KeyCode::Mouse0);
    Play(0.6f);  // the steering input has ramped up
    EXPECT_NEAR(front.steerAngle(), c.steer, 0.1f) << c.right << c.leanRight << c.leanLeft;
    for (KeyCode k : {KeyCode::D, KeyCode::Mouse1, KeyCode::Mouse0}) Release(k);
    Play(1);
  }

  // Riding: the limit follows the speed, 5 degrees less for every 12.5 mph.
  Cruise cruise{*this};
  for (int i = 0; i < 8 * fps; ++i) cruise.Hold(bike, 11), world.Step(1.0f / fps);
  ASSERT_GT(bike.currentSpeed, 9);
  Press(KeyCode::D);
  for (int i = 0; i < fps; ++i) {
    const float speed = bike.currentSpeed;  // what this frame's steering step reads
    world.Step(1.0f / fps);
    if (i < fps * 6 / 10) continue;  // still ramping
    const float limit = 25 - 20 * std::clamp(speed / bike.speedForMinSteer, 0.0f, 1.0f);
    ASSERT_NEAR(front.steerAngle(), limit, 0.05f) << "at " << speed << " m/s";
    ASSERT_LT(limit, 17);
  }
}

// Back while rolling forward brakes the rear wheel; once it has stopped turning forward the
// same input drives it backward, no faster than the reverse limit of 3 mph, at the low pitch.
TEST_F(BikeRide, BackBrakesWhileRollingThenCreepsBackwardUnderTheReverseLimit) {
  BikeController& bike = Bike({0, 0.45f, -250});
  Play(1);
  bike.Drive();
  Press(KeyCode::W);
  ASSERT_GT(Until(10, [&] { return bike.currentSpeed > 6; }), 0);
  Release(KeyCode::W);
  Press(KeyCode::S);
  ASSERT_GT(Until(2, [&] { return bike.inputs->vInput < 0; }), 0);
  const engine::WheelCollider& rear = *bike.wheelColliders[0];
  ASSERT_GT(rear.rpm(), 0.1f);
  EXPECT_EQ(rear.brakeTorque(), bike.backBrakeTorque);
  EXPECT_EQ(rear.motorTorque(), 0);

  auto along = [&] {
    return glm::dot(bike.object().GetComponent<engine::Rigidbody>()->velocity(), bike.transform().forward());
  };
  ASSERT_GT(Until(15, [&] { return along() < -0.3f; }), 0) << "it backs up";
  float fastest = 0;
  for (int i = 0; i < 4 * fps; ++i) {
    world.Step(1.0f / fps);
    fastest = std::max(fastest, -along());
  }
  EXPECT_LT(fastest, bike.maxReverseSpeed + 0.3f);
  EXPECT_NEAR(bike.maxReverseSpeed, 3 / 2.237f, 1e-4f);
  EXPECT_TRUE(bike.reversing);
  EXPECT_EQ(bike.sound->pitch, 1);
}

// Wheelie and front brake held together make a stoppie: the yaw is frozen beside the roll and
// the pitch torque is the stoppie's; either alone leaves the roll frozen and the wheelie
// torque. A crash frees every axis.
TEST_F(BikeRide, AWheelieOnTheFrontBrakeIsAStoppieAndACrashFreesEveryAxis) {
  using C = engine::RigidbodyConstraint;
  BikeController& bike = Bike({0, 0.45f, -250});
  Play(1);
  bike.Drive();
  Play(3);
  const auto& body = *bike.object().GetComponent<engine::Rigidbody>();
  struct Case {
    bool wheelie, brake, stoppie;
  };
  for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    if (c.wheelie) Press(KeyCode::LeftShift);
    if (c.brake) Press(KeyCode::Space);
    Play(2.0f / fps);
    EXPECT_EQ(body.HasConstraint(C::FreezeRotationY), c.stoppie) << c.wheelie << c.brake;
    EXPECT_TRUE(body.HasConstraint(C::FreezeRotationZ));
    EXPECT_EQ(bike.wheelieTorque, c.stoppie ? 1500 : 750) << c.wheelie << c.brake;
    Release(KeyCode::LeftShift);
    Release(KeyCode::Space);
    Play(1);
  }
  bike.isCrashed = true;
  Play(2.0f / fps);
  EXPECT_TRUE(body.constraints.empty());
}

}  // namespace
