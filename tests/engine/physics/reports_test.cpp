// Contact and trigger reports: enter, stay and exit on both objects, with the relative velocity.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/parallel.h"
#include "physics_fixture.h"

using engine::Rigidbody;
using engine::Vec3;
using engine::World;
using testphysics::Ball;
using testphysics::Box;
using testphysics::Listener;
using testphysics::RunFor;

namespace {

// A ball that floats: its body with gravity off, for tests that push it sideways.
Rigidbody& Weightless(engine::SceneObject& ball) {
  auto* body = ball.GetComponent<Rigidbody>();
  body->useGravity = false, body->ApplySettings();
  return *body;
}

// A walker: a capsule trigger on a kinematic body, as the town's pedestrians are.
engine::SceneObject& Walker(World& world, std::string name, Vec3 at, engine::Axis direction = engine::Axis::Y) {
  auto& o = world.CreateObject(std::move(name));
  o.transform().SetPosition(at);
  auto& body = o.AddComponent<Rigidbody>();
  body.isKinematic = true, body.useGravity = false, body.ApplySettings();
  auto& capsule = o.AddComponent<engine::CapsuleCollider>();
  capsule.isTrigger = true, capsule.radius = 0.3f, capsule.height = 1.7f, capsule.direction = direction;
  return o;
}

// Triggers meet by their true shapes, 2 cm either side of touching, whichever test decides:
// the cores' distance for capsules and spheres, a box holding the other's centre, GJK.
TEST(PhysicsReports, TriggersMeetByTheirShapesNotTheirBounds) {
  // Capsules of radius 0.3 with cores 1.1 long; the lying one's end beside the standing one's top.
  const auto besideTop = [](float gap) { return std::sqrt((0.6f + gap) * (0.6f + gap) - 0.35f * 0.35f); };
  struct Case {
    const char* what;
    float gap;  // metres between the shapes; negative overlaps
    std::function<void(World&, float)> build;
  };
  const std::vector<Case> cases = {
      {"standing side by side", 0,
       [](World& w, float gap) {
         Walker(w, "B", {0.6f + gap, 0, 0});
       }},
      {"one lying, end on", 0,
       [](World& w, float gap) {
         Walker(w, "B", {1.15f + gap, 0, 0}, engine::Axis::X);
       }},
      {"one lying, its end by the other's top", 0,
       [&](World& w, float gap) {
         Walker(w, "B", {0.55f + besideTop(gap), 0.9f, 0}, engine::Axis::X);
       }},
      {"a ball by a walker", 0,
       [](World& w, float gap) {
         auto& ball = Ball(w, "B", {0.6f + gap, 0.2f, 0}, 0.3f);
         ball.GetComponent<engine::SphereCollider>()->isTrigger = true;
         Weightless(ball).isKinematic = true, ball.GetComponent<Rigidbody>()->ApplySettings();
       }},
  };
  for (const Case& c : cases) {
    for (float gap : {-0.02f, 0.02f}) {
      World world;
      auto& a = Walker(world, "A", {0, 0, 0});
      auto& log = a.AddComponent<Listener>();
      c.build(world, gap);
      RunFor(world, 0.1f);
      EXPECT_EQ(log.Count("TriggerEnter"), gap < 0 ? 1 : 0) << c.what << " at a gap of " << gap;
    }
  }
  // A still box zone and a moving ball whose bounds stick out of it: its centre in the zone's
  // core, or beyond a turned zone's corner where only the bounds meet.
  for (auto [x, turned, inside] : {std::tuple{0.8f, false, true}, {1.65f, true, true}, {1.705f, true, false}}) {
    World world;
    auto& zone = Box(world, "Zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
    if (turned) zone.transform().SetEulerAngles({0, 45, 0});  // its corner at x = 1.3976 with the margin
    auto& log = zone.AddComponent<Listener>();
    auto& ball = Ball(world, "Ball", {x, 0, 0}, 0.3f);
    Weightless(ball).isKinematic = true, ball.GetComponent<Rigidbody>()->ApplySettings();
    RunFor(world, 0.1f);
    EXPECT_EQ(log.Count("TriggerEnter"), inside ? 1 : 0) << "ball at " << x << (turned ? ", zone turned" : "");
  }
}

// A pair that keeps still is not tested again; any change to either must still be seen at the
// next step. The zone is turned so that its bounds reach past its corner, and the walker stands
// there, where only the exact test tells: moved by 3 cm, the zone resized or moved, the walker
// turned. Either one is the trigger, so that each side's test is the only one.
TEST(PhysicsReports, AStillPairSeesEveryChangeOfEither) {
  for (bool walkerIsTrigger : {false, true}) {
    World world;
    auto& zone = Box(world, "Zone", {0, 1, 0}, {2, 2, 2});
    zone.transform().SetEulerAngles({0, 45, 0});  // the corner at x = 1.3976 with the margin, the bounds at 1.414
    auto& box = *zone.GetComponent<engine::BoxCollider>();
    box.isTrigger = !walkerIsTrigger;
    auto& log = zone.AddComponent<Listener>();
    auto& walker = Walker(world, "Walker", {1.68f, 1, 0});  // 1.8 cm past the corner
    walker.GetComponent<engine::CapsuleCollider>()->isTrigger = walkerIsTrigger;
    const auto steps = [&](int n) {
      for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    };
    steps(30);
    EXPECT_EQ(log.Count("TriggerEnter"), 1) << walkerIsTrigger;
    EXPECT_GT(log.Count("TriggerStay"), 20) << walkerIsTrigger;
    walker.transform().SetPosition({1.71f, 1, 0});
    steps(2);
    EXPECT_EQ(log.Count("TriggerExit"), 1) << "stepped 1.2 cm clear " << walkerIsTrigger;
    steps(10);
    box.size = {2.1f, 2, 2};  // the corner now at 1.433
    steps(2);
    EXPECT_EQ(log.Count("TriggerEnter"), 2) << "the zone grew " << walkerIsTrigger;
    steps(10);
    zone.transform().SetPosition({-0.03f, 1, 0});
    steps(2);
    EXPECT_EQ(log.Count("TriggerExit"), 2) << "the zone moved away " << walkerIsTrigger;
    steps(10);
    walker.transform().SetEulerAngles({0, 0, 90});  // lying along x, the core's end 0.55 m nearer
    steps(2);
    EXPECT_EQ(log.Count("TriggerEnter"), 3) << "turned towards the zone " << walkerIsTrigger;
  }
}

TEST(PhysicsReports, ContactsEnterStayExitWithRelativeVelocity) {
  World world;
  auto& floor = Box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& floorLog = floor.AddComponent<Listener>();
  auto& ball = Ball(world, "Ball", {0, 5.5f, 0}, 0.5f);
  auto& ballLog = ball.AddComponent<Listener>();
  RunFor(world, 1.5f);
  ASSERT_EQ(ballLog.Count("CollisionEnter"), 1);
  ASSERT_EQ(floorLog.Count("CollisionEnter"), 1);
  const auto* hit = ballLog.First("CollisionEnter");
  EXPECT_EQ(hit->other, "Floor");
  // Dropped 5 m: about 9.9 m/s on impact; seen from the ball the floor comes up.
  EXPECT_NEAR(hit->collision.relativeVelocity.y, 9.9f, 0.25f);
  EXPECT_NEAR(floorLog.First("CollisionEnter")->collision.relativeVelocity.y, -9.9f, 0.25f);
  ASSERT_FALSE(hit->collision.contacts.empty());
  EXPECT_NEAR(hit->collision.contacts[0].normal.y, 1, 1e-3f) << "from the floor towards the ball";
  EXPECT_EQ(hit->collision.rigidbody, nullptr);
  EXPECT_GT(ballLog.Count("CollisionStay"), 10);
  EXPECT_EQ(ballLog.Count("CollisionExit"), 0);

  ball.GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
  RunFor(world, 0.3f);
  EXPECT_EQ(ballLog.Count("CollisionExit"), 1);
  EXPECT_EQ(floorLog.Count("CollisionExit"), 1);
}

TEST(PhysicsReports, AZeroSizeTriggerBoxFiresOnEnterAndExit) {
  World world;
  auto& gate = Box(world, "Gate", {0, 0, 0}, {0, 0, 0});
  gate.GetComponent<engine::BoxCollider>()->isTrigger = true;
  auto& gateLog = gate.AddComponent<Listener>();
  auto& ball = Ball(world, "Ball", {-3, 0, 0}, 0.5f);
  auto& ballLog = ball.AddComponent<Listener>();
  Weightless(ball).SetVelocity({3, 0, 0});
  RunFor(world, 0.5f);
  EXPECT_EQ(gateLog.Count("TriggerEnter"), 0);
  RunFor(world, 0.6f);  // the ball's front reaches the point at 0.83 s
  EXPECT_EQ(gateLog.Count("TriggerEnter"), 1);
  EXPECT_EQ(ballLog.Count("TriggerEnter"), 1);
  EXPECT_EQ(ballLog.First("TriggerEnter")->other, "Gate");
  RunFor(world, 1);
  EXPECT_GT(gateLog.Count("TriggerStay"), 5);
  EXPECT_EQ(gateLog.Count("TriggerExit"), 1);
  EXPECT_EQ(ballLog.Count("TriggerExit"), 1);
  EXPECT_EQ(ballLog.Count("CollisionEnter"), 0) << "a trigger does not block";
}

TEST(PhysicsReports, StaticsAndMaskedLayersReportNothing) {
  World world;
  auto& zone = Box(world, "Zone", {0, 0, 0}, {4, 4, 4});
  zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
  auto& zoneLog = zone.AddComponent<Listener>();
  Box(world, "Wall", {0, 0, 0}, {1, 1, 1});  // static inside a static trigger
  auto& ghost = Ball(world, "Ghost", {0, 0, 0}, 0.5f);
  ghost.SetLayer(5);
  Weightless(ghost);
  engine::Physics::Of(world).IgnoreLayerCollision(0, 5);
  RunFor(world, 0.2f);
  EXPECT_TRUE(zoneLog.log.empty());
  engine::Physics::Of(world).IgnoreLayerCollision(0, 5, false);
  RunFor(world, 0.1f);
  EXPECT_EQ(zoneLog.Count("TriggerEnter"), 1);
  EXPECT_EQ(zoneLog.First("TriggerEnter")->other, "Ghost");
}

// A trigger two levels under a body rides on it, so it meets colliders that stand still; with
// the body disabled it stands still itself, and two still things report nothing more.
TEST(PhysicsReports, ATriggerRidingOnABodyMeetsStillColliders) {
  World world;
  auto& wall = Box(world, "Wall", {3, 0, 0}, {1, 1, 1});
  auto& wallLog = wall.AddComponent<Listener>();
  auto& cart = Ball(world, "Cart", {0, 0, 0}, 0.25f);
  Rigidbody* body = &Weightless(cart);
  auto& arm = world.CreateObject("Arm", &cart.transform());
  auto& sensor = world.CreateObject("Sensor", &arm.transform());
  sensor.transform().SetLocalPosition({1.5f, 0, 0});
  auto& box = sensor.AddComponent<engine::BoxCollider>();
  box.isTrigger = true, box.size = {0.5f, 0.5f, 0.5f};
  auto& sensorLog = sensor.AddComponent<Listener>();
  body->SetVelocity({2, 0, 0});
  RunFor(world, 0.2f);
  EXPECT_EQ(sensorLog.Count("TriggerEnter"), 0);
  RunFor(world, 0.4f);  // the sensor's front reaches the wall at 0.375 s
  EXPECT_EQ(sensorLog.Count("TriggerEnter"), 1);
  EXPECT_EQ(wallLog.Count("TriggerEnter"), 1);
  ASSERT_NE(wallLog.First("TriggerEnter"), nullptr);
  EXPECT_EQ(wallLog.First("TriggerEnter")->other, "Sensor");
  body->SetEnabled(false);
  RunFor(world, 0.1f);
  EXPECT_EQ(sensorLog.Count("TriggerExit"), 1);
  const std::size_t heard = sensorLog.log.size();
  RunFor(world, 0.2f);
  EXPECT_EQ(sensorLog.log.size(), heard) << "a trigger on a disabled body keeps still";
}

// A trigger's body is remembered between reports; every change that can give it another one
// must be seen at once, stepped or not.
TEST(PhysicsReports, ATriggersBodyFollowsEveryChangeAboveIt) {
  World world;
  auto& cart = world.CreateObject("Cart");
  auto& other = world.CreateObject("Other");
  auto& arm = world.CreateObject("Arm", &cart.transform());
  auto& sensor = world.CreateObject("Sensor", &arm.transform());
  auto& box = sensor.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  const auto body = [&] { return box.attachedRigidbody(); };
  EXPECT_EQ(body(), nullptr);
  auto& cartBody = cart.AddComponent<Rigidbody>();
  EXPECT_EQ(body(), &cartBody) << "added on the grandparent";
  RunFor(world, 0.05f);
  auto& armBody = arm.AddComponent<Rigidbody>();
  EXPECT_EQ(body(), &armBody) << "a nearer one added";
  armBody.SetEnabled(false);
  EXPECT_EQ(body(), nullptr) << "the nearest disabled hides the one above";
  world.Destroy(armBody);
  RunFor(world, 0.05f);
  EXPECT_EQ(body(), &cartBody) << "the nearest destroyed";
  auto& otherBody = other.AddComponent<Rigidbody>();
  arm.transform().SetParent(&other.transform());
  EXPECT_EQ(body(), &otherBody) << "moved under another";
  other.SetActive(false);
  EXPECT_EQ(body(), nullptr) << "its object deactivated";
}

// Hears nothing: the reports learn that its type takes no contact calls.
class Quiet : public engine::Component {
  KORVANI_TYPE(Quiet, engine::Component)
};

// Reports pass over objects where nobody takes the call; one who comes to take it, on the
// trigger's own object or on the body it rides, hears the very next report. A stay, not an
// enter: the pair was inside all along.
TEST(PhysicsReports, AReceiverAddedWhereNobodyListenedHearsTheNextReport) {
  World world;
  auto& zone = Box(world, "Zone", {0, 0, 0}, {10, 4, 10});
  zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
  zone.AddComponent<Quiet>();
  auto& walker = Walker(world, "Walker", {0, 0, 0});
  walker.AddComponent<Quiet>();
  auto& cart = world.CreateObject("Cart");
  cart.transform().SetPosition({-3, 0, 0});  // clear of the walker
  auto& cartBody = cart.AddComponent<Rigidbody>();
  cartBody.isKinematic = true, cartBody.ApplySettings();
  auto& sensor = world.CreateObject("Sensor", &cart.transform());
  auto& box = sensor.AddComponent<engine::BoxCollider>();
  box.isTrigger = true, box.size = {0.5f, 0.5f, 0.5f};
  sensor.AddComponent<Quiet>();
  const auto walk = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      walker.transform().SetPosition(walker.transform().position() + Vec3(0.01f, 0, 0));
      cart.transform().SetPosition(cart.transform().position() + Vec3(0, 0, 0.01f));
      world.Step(1.0f / 60);
    }
  };
  walk(0.5f);
  auto& walkerLog = walker.AddComponent<Listener>();
  auto& cartLog = cart.AddComponent<Listener>();
  auto& zoneLog = zone.AddComponent<Listener>();
  // A step runs at every frame here but one in six: each report from the first is heard.
  for (int frame = 1; frame <= 60; ++frame) {
    walk(1.0f / 60);
    const int stays = walkerLog.Count("TriggerStay");
    EXPECT_GE(stays, frame * 5 / 6) << frame;
    EXPECT_EQ(cartLog.Count("TriggerStay"), stays) << "on the body the sensor rides, frame " << frame;
    EXPECT_EQ(zoneLog.Count("TriggerStay"), 2 * stays) << "the walker and the sensor, frame " << frame;
  }
  EXPECT_EQ(walkerLog.Count("TriggerEnter") + cartLog.Count("TriggerEnter") + zoneLog.Count("TriggerEnter"), 0);
}

// A crowd large enough that the triggers are probed side by side hears the very same events,
// in the same order, as when each trigger is probed in turn: walkers crossing each other,
// zones and a wall, every one of them listening.
TEST(PhysicsReports, TriggersProbedSideBySideReportAsInTurn) {
  const auto play = [](bool sideBySide) {
    engine::SetParallelLoops(sideBySide);
    World world;
    std::vector<std::string> heard;
    const auto listen = [&](engine::SceneObject& o) { o.AddComponent<Listener>(); };
    for (int z = 0; z < 4; ++z) {
      auto& zone = Box(world, "Zone" + std::to_string(z), {z * 3.0f - 4.5f, 0, 0}, {3, 3, 12});
      zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
      listen(zone);
    }
    listen(Box(world, "Wall", {0, 0, 4}, {12, 3, 0.5f}));
    std::vector<engine::SceneObject*> walkers;
    for (int i = 0; i < 120; ++i) {
      const int column = i % 12, row = i / 12;  // a grid of 12 by 10, 70 cm apart
      auto& w = Walker(world, "Walker" + std::to_string(i),
                       {static_cast<float>(column) * 0.7f - 4, 0, static_cast<float>(row) * 0.7f - 3.5f});
      listen(w);
      walkers.push_back(&w);
    }
    for (int frame = 0; frame < 90; ++frame) {
      for (std::size_t i = 0; i < walkers.size(); ++i) {
        const float t = static_cast<float>(frame) / 60, phase = static_cast<float>(i);
        walkers[i]->transform().SetPosition(walkers[i]->transform().position() +
                                            Vec3(std::sin(t * 3 + phase), 0, std::cos(t * 2 + phase)) * 0.04f);
      }
      world.Step(1.0f / 60);
    }
    for (Listener* l : world.FindComponents<Listener>())
      for (const Listener::Entry& e : l->log) heard.push_back(l->object().name() + " " + e.what + " " + e.other);
    engine::SetParallelLoops(true);
    return heard;
  };
  const std::vector<std::string> inTurn = play(false), sideBySide = play(true);
  EXPECT_GT(inTurn.size(), 10000u) << "the walkers meet each other, the zones and the wall";
  ASSERT_EQ(inTurn.size(), sideBySide.size());
  for (std::size_t i = 0; i < inTurn.size(); ++i) ASSERT_EQ(inTurn[i], sideBySide[i]) << "event " << i;
}

TEST(PhysicsReports, ALayerPairThatIsIgnoredDoesNotCollide) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& ball = Ball(world, "Ball", {0, 2, 0}, 0.5f);
  ball.SetLayer(4);
  engine::Physics::Of(world).IgnoreLayerCollision(4, 0);
  RunFor(world, 1.5f);
  EXPECT_LT(ball.transform().position().y, -2);
}

}  // namespace

#include "engine/base/log.h"

namespace {

class Grumpy : public engine::Component {
  KORVANI_TYPE(Grumpy, engine::Component)

 protected:
  void OnCollisionEnter(const engine::Collision&) override { throw std::runtime_error("no touching"); }
};

TEST(PhysicsReports, AThrowingReceiverEndsOnlyItsOwnCall) {
  World world;
  auto& floor = Box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  floor.AddComponent<Grumpy>();
  auto& floorLog = floor.AddComponent<Listener>();
  auto& ball = Ball(world, "Ball", {0, 1, 0}, 0.5f);
  auto& ballLog = ball.AddComponent<Listener>();
  const int errors = engine::log::ErrorCount();
  RunFor(world, 1);
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  EXPECT_EQ(floorLog.Count("CollisionEnter"), 1);
  EXPECT_EQ(ballLog.Count("CollisionEnter"), 1);
}

TEST(PhysicsReports, ChildCollidersMoveWithTheirParentsBody) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& cart = world.CreateObject("Cart");
  cart.transform().SetPosition({0, 3, 0});
  auto& wheel = world.CreateObject("Wheel", &cart.transform());
  wheel.transform().SetLocalPosition({0, -1, 0});
  wheel.AddComponent<engine::SphereCollider>().radius = 0.5f;
  auto& wheelLog = wheel.AddComponent<Listener>();
  auto& cartLog = cart.AddComponent<Listener>();
  auto& body = cart.AddComponent<Rigidbody>();
  body.constraints = {engine::RigidbodyConstraint::FreezeRotationX, engine::RigidbodyConstraint::FreezeRotationZ};
  RunFor(world, 2);
  EXPECT_NEAR(wheel.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.02f);
  EXPECT_EQ(wheelLog.Count("CollisionEnter"), 1);
  EXPECT_EQ(cartLog.Count("CollisionEnter"), 1) << "the body's object hears of it too";
  auto hit = engine::Physics::Of(world).Raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wheel.GetComponent<engine::Collider>());
  EXPECT_EQ(hit->rigidbody, &body);
}

TEST(PhysicsReports, ABodysZeroSizeRootBoxStillSetsOffATrigger) {
  // A vehicle's root box shrunk to nothing at start-up, its real shape on a child, or nothing else.
  for (bool withShell : {false, true}) {
    World world;
    auto& zone = Box(world, "Zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
    auto& zoneLog = zone.AddComponent<Listener>();
    auto& cart = Box(world, "Cart", {-4, 0, 0}, {0, 0, 0});
    if (withShell) {
      auto& shell = world.CreateObject("Shell", &cart.transform());
      shell.transform().SetLocalPosition({0, 3, 0});  // passes above the zone
      shell.AddComponent<engine::BoxCollider>().size = {1, 1, 1};
    }
    auto& body = cart.AddComponent<Rigidbody>();
    body.useGravity = false, body.ApplySettings();
    body.SetVelocity({4, 0, 0});
    RunFor(world, 0.5f);
    EXPECT_EQ(zoneLog.Count("TriggerEnter"), 0) << withShell;
    RunFor(world, 1);  // the point reaches the zone at 0.75 s
    EXPECT_EQ(zoneLog.Count("TriggerEnter"), 1) << withShell;
    ASSERT_NE(zoneLog.First("TriggerEnter"), nullptr);
    EXPECT_EQ(zoneLog.First("TriggerEnter")->other, "Cart") << withShell;
  }
}

}  // namespace
