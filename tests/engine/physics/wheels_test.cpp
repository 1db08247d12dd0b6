// Wheel colliders carrying a car body on a flat floor: standing, driving, braking, steering,
// sliding, kerbs and walls, at several frame rates (the physics step stays 0.02 s).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/physics/wheel_collider.h"
#include "physics_fixture.h"

using engine::Quat;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vec3;
using engine::WheelCollider;
using engine::WheelHit;
using engine::World;
using testphysics::Box;

namespace {

// A 1100 kg car: a box body on a child object, four wheels of 0.35 m, the centre of mass low.
struct Car {
  SceneObject* root = nullptr;
  Rigidbody* body = nullptr;
  std::array<WheelCollider*, 4> wheels{};  // front-left, front-right, rear-left, rear-right

  Car(World& w, Vec3 at, float mass = 1100) {
    root = &w.CreateObject("Car");
    root->transform().SetPosition(at);
    body = &root->AddComponent<Rigidbody>();
    body->mass = mass;
    body->centerOfMass = {0, 0.1f, 0};
    body->ApplySettings();
    auto& shell = w.CreateObject("Shell");
    shell.transform().SetParent(&root->transform(), false);
    shell.transform().SetLocalPosition({0, 0.45f, 0});
    shell.AddComponent<engine::BoxCollider>().size = {1.8f, 0.7f, 4.2f};
    const Vec3 places[4] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    for (int i = 0; i < 4; ++i) {
      auto& o = w.CreateObject("Wheel" + std::to_string(i));
      o.transform().SetParent(&root->transform(), false);
      o.transform().SetLocalPosition(places[i]);
      wheels[i] = &o.AddComponent<WheelCollider>();
    }
  }
  void Motor(float nm) {
    for (auto* w : wheels) w->SetMotorTorque(nm);
  }
  void Brake(float nm) {
    for (auto* w : wheels) w->SetBrakeTorque(nm);
  }
  void Steer(float degrees) { wheels[0]->SetSteerAngle(degrees), wheels[1]->SetSteerAngle(degrees); }
  Vec3 position() const { return root->transform().position(); }
  float forwardSpeed() const { return glm::dot(body->velocity(), root->transform().rotation() * engine::kForward); }
  float sideSpeed() const { return glm::dot(body->velocity(), root->transform().rotation() * engine::kRight); }
};

SceneObject& Floor(World& w) { return Box(w, "Floor", {0, -0.5f, 0}, {400, 1, 400}); }

// Steps the world at the given frame rate for the given seconds of game time.
void Play(World& w, float seconds, int fps) {
  const int frames = static_cast<int>(std::lround(seconds * fps));
  for (int i = 0; i < frames; ++i) w.Step(1.0f / fps);
}

constexpr int kFrameRates[] = {30, 60, 120};

TEST(PhysicsWheels, AParkedCarStandsStillWithoutCreepOrTremble) {
  for (int fps : kFrameRates) {
    World world;
    Floor(world);
    Car car(world, {0, 0.6f, 0});
    Play(world, 2, fps);  // drops onto its springs and settles
    EXPECT_TRUE(car.wheels[0]->isGrounded()) << fps;
    const Vec3 settled = car.position();
    EXPECT_NEAR(settled.y, 0.4f, 0.1f) << fps << " fps: rides on its springs, not its shell";
    float wobble = 0;
    Vec3 pose0;
    Quat rot0;
    car.wheels[2]->GetWorldPose(pose0, rot0);
    for (int i = 0; i < 20 * fps; ++i) {
      world.Step(1.0f / fps);
      Vec3 p;
      Quat q;
      car.wheels[2]->GetWorldPose(p, q);
      wobble = std::max(wobble, glm::length(p - pose0));
    }
    EXPECT_NEAR(pose0.y, car.wheels[2]->radius, 0.01f) << fps << " fps: the drawn wheel touches the floor";
    EXPECT_LT(glm::length(car.position() - settled), 0.001f) << fps << " fps";
    EXPECT_LT(wobble, 0.001f) << fps << " fps: the wheel's drawn pose does not tremble";
    EXPECT_NEAR(car.wheels[2]->rpm(), 0, 0.5f) << fps;
    WheelHit hit;
    ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
    EXPECT_NEAR(hit.force, 1100 * 9.81f / 4, 1100 * 9.81f / 4 * 0.25f) << fps << " fps: each wheel carries a share";
    // Long parked, the body may sleep; torque on a wheel wakes it.
    car.Motor(100);
    Play(world, 1, fps);
    EXPECT_GT(car.forwardSpeed(), 0.5f) << fps;
  }
}

TEST(PhysicsWheels, MotorTorqueDrivesAndTheWheelRollsWithTheGround) {
  float speeds[3];
  for (int k = 0; k < 3; ++k) {
    const int fps = kFrameRates[k];
    World world;
    Floor(world);
    Car car(world, {0, 0.45f, 0});
    Play(world, 1, fps);
    car.Motor(100);
    Play(world, 5, fps);
    speeds[k] = car.forwardSpeed();
    EXPECT_GT(speeds[k], 3) << fps;
    EXPECT_LT(std::fabs(car.sideSpeed()), 0.05f) << fps << " fps: goes straight";
    EXPECT_GT(car.position().z, 5) << fps;
    // Rolling, not spinning: rim speed matches ground speed.
    for (auto* w : car.wheels) {
      const float rim = w->rpm() * 2 * 3.14159265f / 60 * w->radius;
      EXPECT_NEAR(rim, speeds[k], 0.03f * speeds[k]) << fps;
      WheelHit hit;
      ASSERT_TRUE(w->GetGroundHit(hit));
      EXPECT_LT(std::fabs(hit.forwardSlip), 0.1f) << fps;
    }
    Vec3 p;
    Quat q;
    car.wheels[0]->GetWorldPose(p, q);
    EXPECT_NEAR(p.z, car.position().z + 1.3f, 0.1f) << fps << " fps: the pose follows the body";
  }
  EXPECT_NEAR(speeds[0], speeds[2], 0.01f * speeds[2]) << "frame rate changes nothing";
  EXPECT_NEAR(speeds[1], speeds[2], 0.01f * speeds[2]) << "frame rate changes nothing";
}

TEST(PhysicsWheels, TimeTo90KmhFollowsTheTorque) {
  // 1000 kg on four driven wheels of 0.35 m: a = 4 T / (0.35 m x 1000 kg), less what spins the
  // wheels and what their bearings take (0.25 N m s: 18 N m a wheel at 90 km/h). On a road
  // 800 m long and 20 m wide: a long thin box.
  struct Case {
    float torque, least, most;  // N m a wheel; seconds to 25 m/s
  } cases[] = {{100, 22, 27}, {300, 7, 9}};
  for (const Case& c : cases) {
    World world;
    Box(world, "Road", {0, -0.5f, 300}, {20, 1, 800});
    Car car(world, {0, 0.45f, 0}, 1000);
    Play(world, 1, 60);
    car.Motor(c.torque);
    float t = 0;
    while (car.forwardSpeed() < 25 && t < 60) world.Step(1.0f / 60), t += 1.0f / 60;
    EXPECT_GT(t, c.least) << c.torque;
    EXPECT_LT(t, c.most) << c.torque;
    WheelHit hit;
    ASSERT_TRUE(car.wheels[3]->GetGroundHit(hit));
    EXPECT_LT(std::fabs(hit.forwardSlip), 0.05f) << c.torque << ": the tyres grip all the way";
  }
}

TEST(PhysicsWheels, BrakesStopTheCarAndReverseTorqueBacksIt) {
  for (int fps : kFrameRates) {
    World world;
    Floor(world);
    Car car(world, {0, 0.45f, 0});
    Play(world, 0.5f, fps);
    car.body->SetVelocity({0, 0, 15});
    for (auto* w : car.wheels) w->SetMotorTorque(0);
    Play(world, 0.1f, fps);
    car.Brake(350);
    Play(world, 6, fps);
    EXPECT_LT(std::fabs(car.forwardSpeed()), 0.05f) << fps;
    const float stoppedAt = car.position().z;
    EXPECT_GT(stoppedAt, 5) << fps;
    Play(world, 2, fps);
    EXPECT_NEAR(car.position().z, stoppedAt, 0.01f) << fps << " fps: held by its brakes";
    car.Brake(0);
    car.Motor(-150);
    Play(world, 2, fps);
    EXPECT_LT(car.forwardSpeed(), -1) << fps;
    EXPECT_LT(car.wheels[0]->rpm(), 0) << fps;
  }
}

TEST(PhysicsWheels, SteeringTurnsTheCar) {
  for (float steer : {15.0f, -15.0f}) {
    float headings[3];
    for (int k = 0; k < 3; ++k) {
      const int fps = kFrameRates[k];
      World world;
      Floor(world);
      Car car(world, {0, 0.45f, 0});
      Play(world, 0.5f, fps);
      car.Motor(80);
      car.Steer(steer);
      Play(world, 3, fps);
      const Vec3 fwd = car.root->transform().rotation() * engine::kForward;
      headings[k] = glm::degrees(std::atan2(fwd.x, fwd.z));
      EXPECT_GT(headings[k] * (steer > 0 ? 1 : -1), 10) << steer << ": positive steers right";
      EXPECT_GT(car.position().x * (steer > 0 ? 1 : -1), 0.5f) << steer;
      Vec3 p;
      Quat q;
      car.wheels[0]->GetWorldPose(p, q);
      // The drawn wheel points where it steers (its spin turns about the axle only).
      const Vec3 axle = q * engine::kRight;
      const Vec3 bodyAxle =
          car.root->transform().rotation() * glm::angleAxis(glm::radians(steer), engine::kUp) * engine::kRight;
      EXPECT_GT(glm::dot(axle, bodyAxle), 0.999f) << steer;
    }
    EXPECT_NEAR(headings[0], headings[1], 0.2f) << "frame rate changes nothing";
    EXPECT_NEAR(headings[2], headings[1], 0.2f) << "frame rate changes nothing";
  }
}

TEST(PhysicsWheels, ASidewaysSlideShowsSidewaysSlip) {
  World world;
  Floor(world);
  Car car(world, {0, 0.45f, 0});
  Play(world, 1, 60);
  car.body->SetVelocity({6, 0, 0});
  Play(world, 0.1f, 60);
  for (auto* w : car.wheels) {
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_GE(hit.sidewaysSlip, 0.4f);
  }
  Play(world, 3, 60);
  EXPECT_LT(glm::length(car.body->velocity()), 0.05f) << "the tyres' grip stops the slide";
}

}  // namespace

TEST(PhysicsWheels, SpinningAndLockedWheelsShowForwardSlip) {
  struct Case {
    const char* name;
    float speed, motor, brake;  // m/s at the start; N m on every wheel
    float slipAbove, slipBelow;
  } cases[] = {
      {"spinning from rest", 0, 3000, 0, 0.4f, 1e9f},
      {"locked at speed", 15, 0, 5000, -1.01f, -0.4f},
      {"rolling at speed", 15, 0, 0, -0.05f, 0.05f},
  };
  for (const Case& c : cases) {
    World world;
    Floor(world);
    Car car(world, {0, 0.45f, 0});
    Play(world, 1, 60);
    car.body->SetVelocity({0, 0, c.speed});
    for (auto* w : car.wheels) w->SetMotorTorque(0);
    Play(world, 0.2f, 60);
    car.Motor(c.motor), car.Brake(c.brake);
    Play(world, 0.3f, 60);
    for (auto* w : car.wheels) {
      WheelHit hit;
      ASSERT_TRUE(w->GetGroundHit(hit)) << c.name;
      EXPECT_GT(hit.forwardSlip, c.slipAbove) << c.name;
      EXPECT_LT(hit.forwardSlip, c.slipBelow) << c.name;
    }
    if (c.brake > 0) {
      EXPECT_NEAR(car.wheels[0]->rpm(), 0, 0.01f) << c.name;
    }
  }
}

TEST(PhysicsWheels, ASidewaysCurveSetAtSpeedActsFromTheNextStep) {
  // A steady turn at 15 m/s. A larger extremum slip is a looser tyre: the same turn is taken
  // with more sideways slip. Less grip makes the car break away and slide.
  struct Case {
    const char* name;
    float extremumSlip, extremumValue, asymptoteValue;
    float rearSlipBelow, rearSlipAbove;  // m/s, the rear wheels' sideways slip in the turn
    bool slides;                         // the body goes sideways faster than 2.5 m/s
  } cases[] = {
      {"stiff", 0.05f, 1, 0.75f, 0.04f, 0.0f, false},
      {"as built", 0.2f, 1, 0.75f, 0.15f, 0.05f, false},
      {"loosened five times", 1.0f, 1, 0.75f, 0.8f, 0.3f, false},
      {"little grip", 0.2f, 0.2f, 0.15f, 100, 0.4f, true},
  };
  for (const Case& c : cases) {
    World world;
    Floor(world);
    Car car(world, {0, 0.45f, 0});
    Play(world, 0.5f, 60);
    car.body->SetVelocity({0, 0, 15});
    Play(world, 0.1f, 60);
    car.Steer(3);  // about half a g
    Play(world, 1, 60);
    for (auto* w : car.wheels) {
      engine::WheelFrictionCurve curve = w->sidewaysFriction;
      curve.extremumSlip = c.extremumSlip, curve.extremumValue = c.extremumValue;
      curve.asymptoteValue = c.asymptoteValue;
      w->sidewaysFriction = curve;
    }
    float rearSlip = 0, side = 0;
    for (int i = 0; i < 90; ++i) {
      car.Motor(car.forwardSpeed() < 15 ? 150 : 0);
      world.Step(1.0f / 60);
      WheelHit hit;
      ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit)) << c.name;
      if (i >= 45) rearSlip += std::fabs(hit.sidewaysSlip) / 45;  // settled in the turn
      side = std::max(side, std::fabs(car.sideSpeed()));
    }
    EXPECT_LT(rearSlip, c.rearSlipBelow) << c.name;
    EXPECT_GT(rearSlip, c.rearSlipAbove) << c.name;
    EXPECT_EQ(side > 2.5f, c.slides) << c.name << ": " << side;
  }
}

TEST(PhysicsWheels, FastBodiesDoNotPassThroughAThinWall) {
  struct Case {
    const char* name;
    Vec3 size;  // of the moving box
    bool car;   // the wheeled car rig instead
  } cases[] = {{"car", {}, true}, {"crate", {0.5f, 0.5f, 0.5f}, false}, {"plank", {1.5f, 0.2f, 0.2f}, false}};
  for (const Case& c : cases) {
    for (int fps : kFrameRates) {
      World world;
      Floor(world);
      Box(world, "Wall", {0, 1.5f, 20}, {20, 3, 0.3f});  // near face at z = 19.85
      Rigidbody* body;
      SceneObject* mover;
      std::unique_ptr<Car> car;
      if (c.car) {
        car = std::make_unique<Car>(world, Vec3{0, 0.45f, 0});
        body = car->body, mover = car->root;
      } else {
        mover = &Box(world, c.name, {0, c.size.y / 2 + 0.01f, 0}, c.size, true);
        body = mover->GetComponent<Rigidbody>();
        body->mass = 50, body->ApplySettings();
      }
      Play(world, 0.3f, fps);
      body->SetVelocity({0, 0, 30});
      float furthest = -1e9f;
      for (int i = 0; i < 2 * fps; ++i) {
        world.Step(1.0f / fps);
        furthest = std::max(furthest, mover->transform().position().z);
      }
      // The front (car: 2.1 m ahead of its centre) stops at the wall's near face.
      const float front = c.car ? 2.1f : c.size.z / 2;
      EXPECT_LT(furthest + front, 19.85f + 0.15f) << c.name << " at " << fps << " fps";
      EXPECT_LT(mover->transform().position().z, 19.85f) << c.name << " at " << fps << " fps";
    }
  }
}

TEST(PhysicsWheels, DrivesOverAKerbAtWalkingPace) {
  for (int fps : kFrameRates) {
    World world;
    Floor(world);
    // As in town: a kerb stone and a pavement behind it, long thin boxes, 0.15 m high from z = 10.
    Box(world, "Kerb", {0, 0.075f, 10.11f}, {170, 0.15f, 0.22f});
    Box(world, "Pavement", {0, 0.075f, 25.22f}, {170, 0.15f, 30});
    Car car(world, {0, 0.45f, 6});
    Play(world, 0.5f, fps);
    float highest = 0;
    for (int i = 0; i < 14 * fps; ++i) {
      car.Motor(car.forwardSpeed() < 1.4f ? 250 : 0);  // about 5 km/h
      world.Step(1.0f / fps);
      highest = std::max(highest, car.position().y);
    }
    EXPECT_GT(car.position().z, 14) << fps << " fps: all four wheels are up";
    EXPECT_NEAR(car.position().y, 0.4f + 0.15f, 0.1f) << fps << " fps: riding on the kerb's top";
    EXPECT_LT(highest, 0.8f) << fps << " fps: no jump";
    for (auto* w : car.wheels) EXPECT_TRUE(w->isGrounded()) << fps;
    const Vec3 up = car.root->transform().rotation() * engine::kUp;
    EXPECT_GT(up.y, 0.99f) << fps;
  }
}

// Front wheels up on a pavement tilt the car back, so the rear wheels' rays lean forwards and,
// within a centimetre or so of the pavement, meet its side. Starting from rest there, that side
// must not hold the car off the pavement. Where exactly the trap lies depends on how the car
// settles, so the start sweeps a few centimetres, a millimetre at a time.
TEST(PhysicsWheels, RearWheelsLeaningIntoThePavementsSideClimbIt) {
  for (int fps : kFrameRates)
    for (int mm = 0; mm <= 60; ++mm) {
      World world;
      Floor(world);
      Box(world, "Pavement", {0, 0.08f, 25}, {170, 0.16f, 30});  // from z = 10
      // the rear wheels from 6 cm to right at the pavement's side, the front ones on it
      Car car(world, {0, 0.6f, 11.24f + 0.001f * static_cast<float>(mm)});
      Play(world, 1, fps);
      for (int i = 0; i < 5 * fps; ++i) {
        car.Motor(car.forwardSpeed() < 1.4f ? 250 : 0);
        world.Step(1.0f / fps);
      }
      ASSERT_GT(car.position().z, 14) << fps << " fps, " << mm << " mm: the rear wheels are up";
      for (auto* w : car.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit)) << fps;
        EXPECT_GT(hit.normal.y, 0.99f) << fps;
      }
    }
}

TEST(PhysicsWheels, TheRayMeetsOnlyWhatTheBodyCollidesWith) {
  World world;
  auto& physics = engine::Physics::Of(world);
  Floor(world);
  // A trigger zone and a platform on a layer the car does not meet, both under the wheels.
  Box(world, "Zone", {0, 0.3f, 0}, {6, 0.6f, 6}).GetComponent<engine::BoxCollider>()->isTrigger = true;
  Box(world, "Ghost", {0, 0.25f, 0}, {6, 0.1f, 6}).SetLayer(9);
  physics.IgnoreLayerCollision(8, 9);
  Car car(world, {0, 0.9f, 0});
  car.root->SetLayer(8);
  Play(world, 2, 60);
  EXPECT_NEAR(car.position().y, 0.4f, 0.1f) << "stands on the floor, not on the zone or the ghost";
  WheelHit hit;
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_EQ(hit.collider->object().name(), "Floor");
  EXPECT_NEAR(hit.point.y, 0, 0.01f);
}

TEST(PhysicsWheels, TheDrawnWheelMovesSmoothlyBetweenSteps) {
  World world;
  Floor(world);
  Car car(world, {0, 0.45f, 0});
  Play(world, 0.5f, 60);
  car.body->SetVelocity({0, 0, 12});
  Play(world, 0.2f, 60);
  Vec3 before;
  Quat q;
  car.wheels[1]->GetWorldPose(before, q);
  float least = 1e9f, most = 0;
  for (int i = 0; i < 60; ++i) {  // 0.5 s at 120 frames a second, physics every 0.02 s
    world.Step(1.0f / 120);
    Vec3 p;
    car.wheels[1]->GetWorldPose(p, q);
    least = std::min(least, p.z - before.z), most = std::max(most, p.z - before.z);
    before = p;
  }
  // 12 m/s is 0.1 m a frame; a pose that jumps with the steps would show 0 and 0.24.
  EXPECT_GT(least, 0.07f);
  EXPECT_LT(most, 0.13f);
}

TEST(PhysicsWheels, NonFiniteTorquesAndAnglesAreTakenAsZero) {
  World world;
  Floor(world);
  Car car(world, {0, 0.45f, 0});
  Play(world, 0.5f, 60);
  const float bad[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()};
  for (float b : bad) {
    car.Motor(b), car.Brake(b), car.Steer(b);
    EXPECT_EQ(car.wheels[0]->motorTorque(), 0);
    EXPECT_EQ(car.wheels[0]->brakeTorque(), 0);
    EXPECT_EQ(car.wheels[0]->steerAngle(), 0);
    Play(world, 0.2f, 60);
  }
  EXPECT_TRUE(std::isfinite(car.position().x + car.position().y + car.position().z));
  EXPECT_NEAR(car.position().z, 0, 0.01f);
}

TEST(PhysicsWheels, ATwoWheeledBodyWithFrozenRollStandsOnItsWheels) {
  for (int fps : kFrameRates) {
    World world;
    Floor(world);
    auto& bike = world.CreateObject("Bike");
    // A hair off upright: free to roll, it would fall over.
    bike.transform().SetPositionAndRotation({0, 0.5f, 0}, glm::angleAxis(0.02f, engine::kForward));
    auto& body = bike.AddComponent<Rigidbody>();
    body.mass = 250, body.angularDrag = 3;
    body.centerOfMass = {0, 0.3f, 0};
    body.constraints = {engine::RigidbodyConstraint::FreezeRotationZ};
    body.ApplySettings();
    auto& frame = world.CreateObject("Frame");
    frame.transform().SetParent(&bike.transform(), false);
    frame.transform().SetLocalPosition({0, 0.5f, 0});
    frame.AddComponent<engine::BoxCollider>().size = {0.3f, 0.5f, 1.6f};
    WheelCollider* wheels[2];
    for (int i = 0; i < 2; ++i) {
      auto& o = world.CreateObject(i ? "Rear" : "Front");
      o.transform().SetParent(&bike.transform(), false);
      o.transform().SetLocalPosition({0, 0, i ? -0.7f : 0.7f});
      wheels[i] = &o.AddComponent<WheelCollider>();
      wheels[i]->radius = 0.3f;
      wheels[i]->suspensionSpring.spring = 20000;
      wheels[i]->suspensionSpring.damper = 2500;
    }
    Play(world, 5, fps);
    const Vec3 up = bike.transform().rotation() * engine::kUp;
    EXPECT_GT(up.y, 0.999f) << fps << " fps: upright";
    EXPECT_TRUE(wheels[0]->isGrounded() && wheels[1]->isGrounded()) << fps;
    EXPECT_GT(bike.transform().position().y, 0.2f) << fps << " fps: on its wheels, not its frame";
    wheels[1]->SetMotorTorque(150);
    Play(world, 4, fps);
    EXPECT_GT(body.velocity().z, 2) << fps << " fps: the rear wheel drives it";
    EXPECT_GT((bike.transform().rotation() * engine::kUp).y, 0.99f) << fps << " fps: still upright";
  }
}

TEST(PhysicsWheels, OnAGentleSlopeBrakesAndTyresHoldAndFreeWheelsRoll) {
  // A mesh slope rising 5 % towards +z. Facing up it, the car rolls back unless braked; across
  // it, the tyres hold it sideways.
  struct Case {
    const char* name;
    float yaw;    // degrees: 0 faces up the slope, 90 across it
    float brake;  // N m on every wheel
    bool rolls;
  } cases[] = {{"up, braked", 0, 1000, false}, {"up, free", 0, 0, true}, {"across, free", 90, 0, false}};
  for (const Case& c : cases) {
    World world;
    auto& slope = world.CreateObject("Slope");
    auto& mesh = slope.AddComponent<engine::MeshCollider>();
    mesh.vertices = {{-50, -2.5f, -50}, {50, -2.5f, -50}, {50, 2.5f, 50}, {-50, 2.5f, 50}};
    mesh.triangles = {0, 2, 1, 0, 3, 2};
    Car car(world, {0, 0.5f, 0});
    car.root->transform().SetRotation(glm::angleAxis(glm::radians(c.yaw), engine::kUp));
    car.Brake(c.brake);
    Play(world, 2, 60);
    ASSERT_TRUE(car.wheels[0]->isGrounded()) << c.name << ": the ray meets a mesh";
    const Vec3 settled = car.position();
    Play(world, 10, 60);
    const float moved = glm::length(car.position() - settled);
    if (c.rolls) {
      EXPECT_GT(moved, 5) << c.name;
      EXPECT_LT(car.position().z, settled.z) << c.name << ": downhill";
    } else {
      EXPECT_LT(moved, 0.01f) << c.name;
    }
  }
}
