// Rigid bodies: falling, drag, kinematic bodies, frozen axes in the body's own frame,
// interpolation for drawing, and repeatable runs.

#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraint;
using engine::Vec3;
using engine::World;
using testphysics::Ball;
using testphysics::Box;
using testphysics::RunFor;

namespace {

TEST(PhysicsBodies, FallsUnderGravityAndRestsOnTheFloor) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& ball = Ball(world, "Ball", {0, 5, 0}, 0.5f);
  RunFor(world, 0.5f);
  // Half a second of free fall: 1.22 m down at 4.9 m/s.
  EXPECT_NEAR(ball.transform().position().y, 5 - 0.5f * 9.81f * 0.25f, 0.06f);
  EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity().y, -4.905f, 0.05f);
  RunFor(world, 3);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsBodies, ForceModesDragAndGravity) {
  struct Case {
    const char* name;
    ForceMode mode;
    float mass, drag;
    float speedAfter;  // m/s after 1 s of pushing with 2 (units of the mode) along x
  } cases[] = {
      {"force", ForceMode::Force, 2, 0, 2.0f / 2},  // a = F/m over 1 s... per step
      {"acceleration", ForceMode::Acceleration, 2, 0, 2.0f},
      {"drag", ForceMode::Acceleration, 2, 1, 1.27f},
  };
  for (const Case& c : cases) {
    World world;
    auto& o = Ball(world, c.name, {0, 0, 0}, 0.5f);
    auto* b = o.GetComponent<Rigidbody>();
    b->useGravity = false, b->mass = c.mass, b->drag = c.drag;
    b->ApplySettings();
    for (int i = 0; i < 50; ++i) {
      b->AddForce({2, 0, 0}, c.mode);
      world.Step(0.02f);
    }
    EXPECT_NEAR(b->velocity().x, c.speedAfter, 0.02f) << c.name;
    EXPECT_EQ(b->velocity().y, 0) << c.name;
  }
  World world;
  auto* b = Ball(world, "Kick", {0, 0, 0}, 0.5f).GetComponent<Rigidbody>();
  b->mass = 4, b->ApplySettings();
  b->AddForce({8, 0, 0}, ForceMode::Impulse);
  EXPECT_FLOAT_EQ(b->velocity().x, 2);
  b->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_FLOAT_EQ(b->velocity().x, 3);
}

TEST(PhysicsBodies, KinematicBodyFollowsItsTransformAndPushes) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  auto& pusher = Box(world, "Pusher", {-2, 0.5f, 0}, {1, 1, 1}, true);
  pusher.GetComponent<Rigidbody>()->isKinematic = true;
  pusher.GetComponent<Rigidbody>()->ApplySettings();
  auto& crate = Box(world, "Crate", {0, 0.5f, 0}, {1, 1, 1}, true);
  RunFor(world, 0.5f);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f) << "no gravity on a kinematic body";
  for (int i = 0; i < 60; ++i) {
    pusher.transform().SetPosition({-2 + i * 0.05f, 0.5f, 0});
    world.Step(1.0f / 60);
  }
  EXPECT_GT(crate.transform().position().x, 1.0f);
  EXPECT_NEAR(pusher.transform().position().x, -2 + 59 * 0.05f, 1e-5f);
}

// A kinematic body with no collider of its own (a walker's, whose capsule is a trigger apart)
// is kept out of the simulation, and comes in with what lets it meet something: a solid
// collider of its own, or turning dynamic.
TEST(PhysicsBodies, AColliderlessKinematicBodyIsSimulatedOnlyOnceItCanMeetSomething) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  auto& walker = world.CreateObject("Walker");
  walker.transform().SetPosition({0, 2, 0});
  auto& body = walker.AddComponent<Rigidbody>();
  body.isKinematic = true;
  auto& capsule = walker.AddComponent<engine::CapsuleCollider>();
  capsule.isTrigger = true;
  engine::Physics& p = engine::Physics::Of(world);
  RunFor(world, 0.1f);
  EXPECT_EQ(p.SimulatedCount(), 2u) << "the floor and the trigger, not the body";
  EXPECT_EQ(p.ObjectCount(), 3u);

  capsule.isTrigger = false;  // now the body's own
  RunFor(world, 0.1f);
  EXPECT_EQ(p.SimulatedCount(), 2u) << "the floor and the body";
  auto& crate = Box(world, "Crate", {3, 0.5f, 0}, {1, 1, 1}, true);
  for (int i = 0; i < 60; ++i) {
    walker.transform().SetPosition({i * 0.1f, 0.5f, 0});
    world.Step(1.0f / 60);
  }
  EXPECT_GT(crate.transform().position().x, 4) << "pushed by the body's collider";

  capsule.isTrigger = true;
  RunFor(world, 0.1f);
  EXPECT_EQ(p.SimulatedCount(), 3u) << "the floor, the crate and the trigger";
  walker.transform().SetPosition({-5, 3, 0});
  body.isKinematic = false;
  RunFor(world, 2);
  EXPECT_EQ(p.SimulatedCount(), 4u);
  EXPECT_LT(walker.transform().position().y, 0) << "a dynamic body with no solid collider falls through";
}

// Queries between the moves, as the camera's cast comes every frame, must not take the
// kinematic body's velocity away: it is the move from one step to the next.
TEST(PhysicsBodies, AKinematicBodyQueriedBetweenStepsKeepsTheVelocityItIsMovedAt) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  auto& pusher = Box(world, "Pusher", {-2, 0.5f, 0}, {1, 1, 1}, true);
  Rigidbody& body = *pusher.GetComponent<Rigidbody>();
  body.isKinematic = true;
  body.ApplySettings();
  RunFor(world, 0.2f);
  for (int i = 0; i < 50; ++i) {  // a step a frame, each 6 cm on
    pusher.transform().SetPosition({-2 + i * 0.06f, 0.5f, 0});
    engine::Physics::Of(world).Raycast({0, 5, 0}, {0, -1, 0});
    world.Step(0.02f);
    if (i > 2) {
      ASSERT_NEAR(body.velocity().x, 3, 0.01f) << "frame " << i;
    }
  }
}

// A box tilted 30 degrees about its own z axis (world z turned to the side by a yaw of 90),
// dropped on its edge: contacts topple it flat unless that own axis is frozen.
float TiltAfterLanding(std::vector<RigidbodyConstraint> constraints) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& box = Box(world, "Box", {0, 1.5f, 0}, {1, 1, 1});
  box.transform().SetEulerAngles({0, 90, 30});
  auto& body = box.AddComponent<Rigidbody>();
  body.constraints = std::move(constraints);
  body.ApplySettings();
  RunFor(world, 3);
  const Vec3 up = box.transform().up();
  return glm::degrees(std::acos(std::clamp(std::abs(up.y), 0.0f, 1.0f)));
}

TEST(PhysicsBodies, AFrozenOwnAxisIsNotTurnedByContacts) {
  EXPECT_LT(TiltAfterLanding({}), 2) << "free: falls flat";
  EXPECT_NEAR(TiltAfterLanding({RigidbodyConstraint::FreezeRotationZ}), 30, 2) << "own z frozen";
  // Freezing the own x axis (world z after the yaw) leaves the tipping axis free.
  EXPECT_LT(TiltAfterLanding({RigidbodyConstraint::FreezeRotationX}), 2);
}

TEST(PhysicsBodies, AFrozenAxisTurnsOnlyByAccelerationTorque) {
  struct Case {
    ForceMode mode;
    bool turns;
  } cases[] = {{ForceMode::Force, false}, {ForceMode::Impulse, false}, {ForceMode::Acceleration, true}};
  for (const Case& c : cases) {
    World world;
    auto& o = Box(world, "Bike", {0, 0, 0}, {0.4f, 1, 2}, true);
    o.transform().SetEulerAngles({0, 90, 0});
    auto* b = o.GetComponent<Rigidbody>();
    b->useGravity = false;
    b->constraints = {RigidbodyConstraint::FreezeRotationZ};
    b->ApplySettings();
    const Vec3 ownZ = o.transform().forward();
    b->AddTorque(ownZ * 5.0f, c.mode);
    RunFor(world, 0.2f);
    EXPECT_EQ(glm::length(b->angularVelocity()) > 0.05f, c.turns) << static_cast<int>(c.mode);
  }
}

TEST(PhysicsBodies, DrawingPoseIsInterpolatedBetweenSteps) {
  World world;
  auto& o = Ball(world, "Ball", {0, 0, 0}, 0.5f);
  auto* b = o.GetComponent<Rigidbody>();
  b->useGravity = false, b->ApplySettings();
  b->SetVelocity({1, 0, 0});
  world.Step(0.02f), world.Step(0.02f);
  world.Step(0.01f);  // half way to the next step
  EXPECT_NEAR(world.physicsInterpolation(), 0.5f, 1e-3f);
  EXPECT_NEAR(o.transform().position().x, 0.04f, 1e-5f);
  EXPECT_NEAR(b->interpolatedPosition().x, 0.03f, 1e-5f);
}

std::vector<Vec3> Pile(std::uint64_t seed) {
  World world({.seed = seed});
  Box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  std::vector<engine::SceneObject*> boxes;
  for (int i = 0; i < 8; ++i) {
    const Vec3 at{world.random().Range(-0.5f, 0.5f), 1.0f + i * 1.1f, world.random().Range(-0.5f, 0.5f)};
    boxes.push_back(&Box(world, "Box", at, {1, 1, 1}, true));
  }
  RunFor(world, 3);
  std::vector<Vec3> out;
  out.reserve(boxes.size());
  for (auto* b : boxes) out.push_back(b->transform().position());
  return out;
}

TEST(PhysicsBodies, SameSeedSameRun) {
  EXPECT_EQ(Pile(7), Pile(7));
  EXPECT_NE(Pile(7), Pile(8));
}

}  // namespace

namespace {

// A still floor is left alone by the steps, asleep; whatever is done to it must still reach
// the body resting on it, and the body must meet it where it now stands.
TEST(PhysicsBodies, ASleepingBodyFallsWhenItsFloorGoes) {
  struct Case {
    const char* how;
    std::function<void(engine::SceneObject&)> act;
    float restsAt;  // the box's height after, or below -2 when nothing holds it
  } cases[] = {
      {"deactivated", [](engine::SceneObject& f) { f.SetActive(false); }, -10},
      {"moved away",
       [](engine::SceneObject& f) {
         f.transform().SetPosition({0, -0.5f, 50});
       },
       -10},
      {"lowered",
       [](engine::SceneObject& f) {
         f.transform().SetPosition({0, -3.5f, 0});
       },
       -2.5f},
  };
  for (const Case& c : cases) {
    World world;
    auto& floor = Box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& box = Box(world, "Box", {0, 0.5f, 0}, {1, 1, 1}, true);
    RunFor(world, 5);
    EXPECT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping()) << c.how;
    c.act(floor);
    RunFor(world, 2);
    if (c.restsAt < -5) EXPECT_LT(box.transform().position().y, -2) << c.how;
    else EXPECT_NEAR(box.transform().position().y, c.restsAt, 0.05f) << c.how;
  }
}

}  // namespace

namespace {

TEST(PhysicsBodies, ForcesTurnAboutTheCentreOfMass) {
  struct Case {
    Vec3 at;  // where the push goes, relative to the object's origin
    bool spins;
  } cases[] = {{{0, -0.4f, 0}, false}, {{0, 0, 0}, true}, {{0, -0.8f, 0}, true}};
  for (const Case& c : cases) {
    World world;
    auto& o = Box(world, "Crate", {0, 5, 0}, {1, 1, 1}, true);
    auto* b = o.GetComponent<Rigidbody>();
    b->useGravity = false;
    b->centerOfMass = {0, -0.4f, 0};
    b->ApplySettings();
    EXPECT_NEAR(b->worldCenterOfMass().y, 4.6f, 1e-5f);
    b->AddForceAtPosition({10, 0, 0}, o.transform().position() + c.at, ForceMode::Impulse);
    RunFor(world, 0.1f);
    EXPECT_EQ(glm::length(b->angularVelocity()) > 1e-3f, c.spins) << c.at.y;
    EXPECT_NEAR(b->velocity().x, 10, 1e-4f) << "the same push moves it alike";
  }
}

}  // namespace
