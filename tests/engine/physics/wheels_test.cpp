// Wheel colliders carrying a car body on a flat floor: standing, driving, braking, steering,
// sliding, kerbs and walls, at several frame rates (the physics step stays 0.02 s).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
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
    EXPECT_LT(glm::length(car.position() - settled), 0.001f) << fps << " fps";
    EXPECT_LT(wobble, 0.001f) << fps << " fps: the wheel's drawn pose does not tremble";
    EXPECT_NEAR(car.wheels[2]->rpm(), 0, 0.5f) << fps;
    WheelHit hit;
    ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
    EXPECT_NEAR(hit.force, 1100 * 9.81f / 4, 1100 * 9.81f / 4 * 0.25f) << fps << " fps: each wheel carries a share";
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
    World world;
    Floor(world);
    Car car(world, {0, 0.45f, 0});
    Play(world, 0.5f, 60);
    car.Motor(80);
    car.Steer(steer);
    Play(world, 3, 60);
    const Vec3 fwd = car.root->transform().rotation() * engine::kForward;
    const float heading = glm::degrees(std::atan2(fwd.x, fwd.z));
    EXPECT_GT(heading * (steer > 0 ? 1 : -1), 10) << steer << ": positive steers right";
    EXPECT_GT(car.position().x * (steer > 0 ? 1 : -1), 0.5f) << steer;
    Vec3 p;
    Quat q;
    car.wheels[0]->GetWorldPose(p, q);
    const Vec3 wheelFwd = q * engine::kForward;
    // The drawn wheel points where it steers (its spin turns about the axle only).
    const Vec3 axle = q * engine::kRight;
    const Vec3 bodyAxle =
        car.root->transform().rotation() * glm::angleAxis(glm::radians(steer), engine::kUp) * engine::kRight;
    EXPECT_GT(glm::dot(axle, bodyAxle), 0.999f) << steer;
    (void)wheelFwd;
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
