// Agents in the shared crowd: walking to a point, turning to face their way, passing each other,
// standing while stopped, joining a mesh baked after them, warping, leaving, and setting off
// triggers through a kinematic body.

#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "nav_fixture.h"

using engine::NavAgent;
using engine::Navigation;
using engine::Vec3;
using engine::World;
using testnav::RunFor;
using testnav::Walker;

namespace {

// Builds a walled yard, bakes a mesh over it, sends agents across by stepping the world and checks
// where they get to and what they report on the way. The usual order is yard, bake, agent,
// destination, steps: an agent off the mesh refuses a destination, and the path is worked out
// during a step, not in the call that asks for it. Flat measures distance over the ground and
// leaves out height, since an agent on the mesh may stand slightly off the floor. Run times leave
// slack, so arrival checks test the place reached, not the pace.
float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(NavCrowd, AnAgentWalksRoundTheWallToItsDestinationAndStopsThere) {
  World world;
  testnav::Yard(world);
  ASSERT_TRUE(testnav::Bake(world));
  NavAgent& agent = Walker(world, "Walker", {-6, 0, 2});
  ASSERT_TRUE(agent.isOnNavMesh());
  agent.speed = 2;
  ASSERT_TRUE(agent.SetDestination({6, 0, -2}));
  EXPECT_EQ(agent.transform().eulerAngles().y, 0);
  EXPECT_TRUE(agent.pathPending());
  EXPECT_FALSE(agent.hasPath());
  world.Step(testnav::kFrame);
  EXPECT_FALSE(agent.pathPending()) << "a short path is known within a frame";
  EXPECT_TRUE(agent.hasPath());
  // The bound is about 15.97 m, while the straight line through the wall is about 12.65 m, so a
  // path that ignored the wall would fail here.
  EXPECT_GT(agent.remainingDistance(), 2 * std::hypot(6.0f, 6.0f) - 1) << "along the corners, round the wall";
  EXPECT_NEAR(agent.destination().x, 6, 0.05f);

  float fastest = 0, last = agent.remainingDistance();
  bool shrinking = true;
  // Twelve seconds at 2 m/s would cover 24 m, which leaves room for speeding up and braking on a
  // path of some 17 m.
  for (int i = 0; i < 60 * 12; ++i) {
    world.Step(testnav::kFrame);
    fastest = std::max(fastest, glm::length(agent.velocity()));
    // A frame at full speed covers about 3.3 cm, so 5 cm of slack lets small corrections pass. One
    // larger rise leaves shrinking false for good.
    shrinking = shrinking && agent.remainingDistance() <= last + 0.05f;
    last = agent.remainingDistance();
    if (i == 480) {
      // On its last leg it faces the way it walks: yaw 0 is +z, 90 is +x.
      const Vec3 v = agent.velocity();
      // x goes first in atan2 because yaw is measured from +z: (1, 0) in x and z gives 90. Adding
      // 360 before fmod brings negative angles into the 0 to 360 range, so -90 becomes 270.
      const float way = std::fmod(glm::degrees(std::atan2(v.x, v.z)) + 360, 360.0f);
      EXPECT_NEAR(agent.transform().eulerAngles().y, way, 2);
      EXPECT_GT(v.x, 0);
    }
    // The wall stays between it and the far side until it has gone round.
    const Vec3 p = agent.transform().position();
    // 0.5 is half the wall's thickness and 0.25 the least gap allowed between its face and the
    // agent's centre.
    EXPECT_FALSE(std::abs(p.x) < 0.5f + 0.25f && std::abs(p.z) < 6) << "inside the wall at frame " << i;
  }
  EXPECT_TRUE(shrinking);
  EXPECT_LE(fastest, 2.05f);
  EXPECT_GT(fastest, 1.8f);
  const Vec3 end = agent.transform().position();
  EXPECT_LT(Flat(end, {6, 0, -2}), 0.1f);
  EXPECT_NEAR(end.y, 0, 0.15f);
  EXPECT_LT(agent.remainingDistance(), 0.1f);
  EXPECT_LT(glm::length(agent.velocity()), 0.1f);

  agent.ResetPath();
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0);
  // With no path left, the destination reads as the agent's own position.
  EXPECT_EQ(agent.destination(), agent.transform().position());
}

TEST(NavCrowd, AccelerationAndStoppingDistanceShapeTheWalk) {
  World world;
  testnav::Yard(world);
  ASSERT_TRUE(testnav::Bake(world));
  NavAgent& agent = Walker(world, "Walker", {-10, 0, -10});
  // From rest, 1.5 m/s² gives 1.5 m/s after a second, well under the limit of 3. With 2 m of
  // stopping distance the agent should halt at z = 8, short of the 10 it was sent to.
  agent.speed = 3, agent.acceleration = 1.5f, agent.stoppingDistance = 2;
  ASSERT_TRUE(agent.SetDestination({-10, 0, 10}));
  RunFor(world, 1);
  EXPECT_NEAR(glm::length(agent.velocity()), 1.5f, 0.2f) << "a second at 1.5 m/s²";
  RunFor(world, 15);
  EXPECT_NEAR(agent.remainingDistance(), 2, 0.3f);
  EXPECT_NEAR(agent.transform().position().z, 8, 0.3f);
}

TEST(NavCrowd, TwoAgentsHeadOnPassEachOtherWithoutOverlapping) {
  World world;
  testnav::Yard(world);
  ASSERT_TRUE(testnav::Bake(world));
  NavAgent& a = Walker(world, "A", {-7, 0, -10});
  NavAgent& b = Walker(world, "B", {7, 0, -10});
  ASSERT_TRUE(a.SetDestination({7, 0, -10}));
  ASSERT_TRUE(b.SetDestination({-7, 0, -10}));
  // Starts above the 14 m between the two agents, so the first frame replaces it.
  float closest = 100;
  for (int i = 0; i < 60 * 15; ++i) {
    world.Step(testnav::kFrame);
    closest = std::min(closest, Flat(a.transform().position(), b.transform().position()));
  }
  // The gap is measured between centres, so touching agents are a.radius + b.radius apart; a tenth
  // of that is allowed as overlap.
  EXPECT_GT(closest, 0.9f * (a.radius + b.radius)) << "they stepped round each other";
  EXPECT_LT(Flat(a.transform().position(), {7, 0, -10}), 0.2f);
  EXPECT_LT(Flat(b.transform().position(), {-7, 0, -10}), 0.2f);
}

TEST(NavCrowd, AStoppedAgentStandsAndKeepsItsDestination) {
  World world;
  testnav::Yard(world);
  ASSERT_TRUE(testnav::Bake(world));
  NavAgent& agent = Walker(world, "Walker", {-10, 0, -10});
  ASSERT_TRUE(agent.SetDestination({10, 0, -10}));
  RunFor(world, 2);
  agent.SetStopped(true);
  // Taken straight after the stop, before a step has run, so the centimetre allowed below also
  // rules out gliding to a halt.
  const Vec3 held = agent.transform().position();
  const float left = agent.remainingDistance();
  RunFor(world, 3);
  EXPECT_LT(glm::length(agent.transform().position() - held), 0.01f);
  EXPECT_TRUE(agent.isStopped());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(agent.remainingDistance(), left, 0.01f);
  EXPECT_NEAR(agent.destination().x, 10, 0.05f);
  agent.SetStopped(false);
  RunFor(world, 16);
  EXPECT_LT(Flat(agent.transform().position(), {10, 0, -10}), 0.1f);
}

TEST(NavCrowd, AgentsJoinALaterMeshLeaveWhenDisabledAndWarpOn) {
  World world;
  testnav::Yard(world);
  NavAgent& early = Walker(world, "Early", {-8, 0.5f, 8});
  // The floor ends at 15 on both axes, so this agent is 25 m outside it on each and stays off the
  // mesh after the bake, until Warp places it.
  NavAgent& far = Walker(world, "Far", {40, 0, 40});
  EXPECT_FALSE(early.isOnNavMesh());
  EXPECT_FALSE(early.SetDestination({8, 0, 8}));
  ASSERT_TRUE(testnav::Bake(world));
  ASSERT_TRUE(early.isOnNavMesh()) << "joined when the mesh was baked";
  EXPECT_NEAR(early.transform().position().y, 0, 0.15f) << "snapped onto the mesh";
  EXPECT_FALSE(far.isOnNavMesh()) << "too far from the mesh to join";
  EXPECT_FALSE(far.SetDestination({0, 0, 10}));
  ASSERT_TRUE(far.Warp({10, 0, 10}));
  EXPECT_TRUE(far.isOnNavMesh());
  EXPECT_LT(Flat(far.transform().position(), {10, 0, 10}), 0.01f);

  ASSERT_TRUE(early.SetDestination({8, 0, 8}));
  RunFor(world, 1);
  // Disabling takes the agent off the mesh and drops its path; enabling it again puts it back on
  // without another bake.
  early.SetEnabled(false);
  EXPECT_FALSE(early.isOnNavMesh());
  EXPECT_FALSE(early.hasPath());
  const Vec3 left = early.transform().position();
  RunFor(world, 1);
  EXPECT_EQ(early.transform().position(), left) << "a disabled agent is not moved";
  early.SetEnabled(true);
  EXPECT_TRUE(early.isOnNavMesh());

  // Moving the object by hand puts the agent there, still on its way.
  ASSERT_TRUE(far.SetDestination({10, 0, -10}));
  RunFor(world, 0.5f);
  // The agent was heading down the x = 10 side, so this carries it across the yard. The 0.5 m
  // allowed below covers the six frames it walks before the check.
  far.transform().SetPosition({-10, 0, -12});
  RunFor(world, 0.1f);
  EXPECT_LT(Flat(far.transform().position(), {-10, 0, -12}), 0.5f);
  EXPECT_TRUE(far.hasPath());
  EXPECT_NEAR(far.destination().x, 10, 0.05f);

  // A destroyed agent leaves the crowd; the others walk on.
  world.Destroy(early.object());
  RunFor(world, 20);
  EXPECT_LT(Flat(far.transform().position(), {10, 0, -10}), 0.1f);
}

TEST(NavCrowd, AnAgentWithAKinematicBodySetsOffTheTriggersItWalksThrough) {
  World world;
  testnav::Yard(world);
  ASSERT_TRUE(testnav::Bake(world));
  // The gate is added after the bake, so the mesh has no trace of it and the route runs straight
  // through. It spans x from -0.5 to 0.5.
  auto& gate = testnav::Block(world, "Gate", {0, 1, -10}, {1, 2, 4});
  gate.GetComponent<engine::BoxCollider>()->isTrigger = true;
  auto& gateLog = gate.AddComponent<testphysics::Listener>();

  auto& person = world.CreateObject("Person");
  person.transform().SetPosition({-6, 0, -10});
  auto& body = person.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.ApplySettings();
  auto& capsule = person.AddComponent<engine::CapsuleCollider>();
  // The centre is half the height up, which puts the bottom of the capsule at the object's origin,
  // where the agent meets the ground.
  capsule.radius = 0.3f, capsule.height = 1.8f, capsule.center = {0, 0.9f, 0};
  auto& personLog = person.AddComponent<testphysics::Listener>();
  NavAgent& agent = person.AddComponent<NavAgent>();
  ASSERT_TRUE(agent.SetDestination({6, 0, -10}));
  // The capsule first touches the gate with its centre at x = -0.8, 5.2 m from the start, and two
  // seconds are too few to get there.
  RunFor(world, 2);
  EXPECT_EQ(gateLog.Count("TriggerEnter"), 0);
  RunFor(world, 10);
  EXPECT_LT(Flat(person.transform().position(), {6, 0, -10}), 0.1f);
  // Exactly one enter and one exit on either side: contact lasting over many steps must not be
  // reported again as a new entry.
  EXPECT_EQ(gateLog.Count("TriggerEnter"), 1);
  EXPECT_EQ(gateLog.Count("TriggerExit"), 1);
  EXPECT_EQ(personLog.Count("TriggerEnter"), 1);
  EXPECT_EQ(personLog.Count("TriggerExit"), 1);
  // Stops the test if nothing was recorded, as the next line reads through the pointer.
  ASSERT_NE(personLog.First("TriggerEnter"), nullptr);
  EXPECT_EQ(personLog.First("TriggerEnter")->other, "Gate");
}

// Each world has its own mesh and crowd: a second world starts empty.
TEST(NavCrowd, WorldsDoNotShareAMesh) {
  {
    // This world is closed and destroyed before the second is made, so a mesh or crowd that
    // outlived it would show up in the checks below.
    World first;
    testnav::Yard(first);
    ASSERT_TRUE(testnav::Bake(first));
    Walker(first, "Walker", {-6, 0, 2}).SetDestination({6, 0, 2});
    RunFor(first, 1);
    first.Close();
  }
  World second;
  EXPECT_FALSE(Navigation::Of(second).HasMesh());
  NavAgent& agent = Walker(second, "Walker", {0, 0, 0});
  EXPECT_FALSE(agent.isOnNavMesh());
}

}  // namespace
