// Joints: pendulums that stay inside their limits, a dropped chain that settles, and bodies
// that come and go under a joint.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/joint.h"
#include "physics_fixture.h"

using engine::BallJoint;
using engine::HingeJoint;
using engine::Joint;
using engine::Rigidbody;
using engine::Vec3;
using engine::World;
using testphysics::Box;
using testphysics::RunFor;

namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Where a joint's pivot is on its own body and on the connected one; apart when it gives way.
float PivotGap(const Joint& j) {
  const Vec3 own = j.transform().TransformPoint(j.anchor);
  const engine::Transform& other = j.connectedBody->transform();
  // The pivot seen from the connected object at rest, moved with it.
  const Vec3 restPivot = glm::inverse(j.restRotation) * (j.anchor - j.restPosition);
  return glm::length(own - other.TransformPoint(restPivot));
}

// A pendulum of two bodies: a kinematic post and a 1 m arm held out sideways from it at the
// post's side, which gravity swings down until a limit stops it.
struct Pendulum {
  engine::SceneObject *post, *arm;
  Rigidbody* armBody;
};

Pendulum MakePendulum(World& world) {
  Pendulum p;
  p.post = &Box(world, "Post", {0, 5, 0}, {0.2f, 0.2f, 0.2f}, true);
  p.post->GetComponent<Rigidbody>()->isKinematic = true;
  p.arm = &Box(world, "Arm", {0.6f, 5, 0}, {1, 0.1f, 0.1f}, true);
  p.armBody = p.arm->GetComponent<Rigidbody>();
  return p;
}

TEST(PhysicsJoints, APendulumSwingsDownToItsLimitAndNoFurther) {
  struct Case {
    const char* name;
    bool hinge;
    float low, high;  // the hinge's range, or the ball's twist range, degrees
    float swing;      // the ball's second swing (about axis x swingAxis, the way it falls), degrees
    Vec3 spin;        // rad/s given at the start, world axes
  } cases[] = {
      // Hanging free would be 90 degrees round; either limit stops it first.
      {"hinge, wide on the falling side", true, -60, 30, 0, {0, 0, 0}},
      {"hinge, narrow on the falling side", true, -30, 60, 0, {0, 0, 0}},
      // Swung down to its cone's edge, and twisted about its length against an uneven range.
      {"ball, spun one way", false, -10, 35, 30, {12, 0, 0}},
      {"ball, spun the other", false, -10, 35, 30, {-12, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Pendulum p = MakePendulum(world);
    Joint* joint;
    if (c.hinge) {
      auto& h = p.arm->AddComponent<HingeJoint>();
      h.minAngle = c.low, h.maxAngle = c.high;
      joint = &h;
    } else {
      auto& b = p.arm->AddComponent<BallJoint>();
      // The cone is twice as wide about swingAxis (up), the way it does not fall.
      b.twistMin = c.low, b.twistMax = c.high, b.swing1 = 2 * c.swing, b.swing2 = c.swing;
      joint = &b;
    }
    joint->connectedBody = p.post->GetComponent<Rigidbody>();
    joint->anchor = {-0.5f, 0, 0};
    joint->axis = c.hinge ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    RunFor(world, 0.05f);
    ASSERT_TRUE(joint->IsBuilt());
    p.armBody->SetAngularVelocity(c.spin);
    float lowest = 0, highest = 0, widest = 0, gap = 0;
    for (int i = 0; i < 180; ++i) {
      RunFor(world, 1.0f / 60);
      const float angle = joint->CurrentTwist();
      lowest = std::min(lowest, angle), highest = std::max(highest, angle);
      widest = std::max(widest, joint->CurrentSwing());
      gap = std::max(gap, PivotGap(*joint));
      ASSERT_TRUE(Finite(p.arm->transform().position()));
    }
    // Limits are stiff springs: a limb that hits one at speed gives a few degrees and lets its
    // pivot open a few centimetres for a step or two, then both close up again.
    EXPECT_LT(gap, 0.05f) << "the arm stays on its pivot";
    EXPECT_LT(PivotGap(*joint), 0.01f) << "and is back on it at rest";
    EXPECT_GE(lowest, c.low - 7);
    EXPECT_LE(highest, c.high + 7);
    EXPECT_LT(p.arm->transform().position().y, 5 - 0.1f) << "it swung down";
    if (c.hinge) {
      // It came to rest on the limit on its falling side, whichever sign that is.
      const float rest = joint->CurrentTwist();
      EXPECT_TRUE(std::fabs(rest - c.low) < 4 || std::fabs(rest - c.high) < 4) << rest;
    } else {
      EXPECT_LE(widest, c.swing + 4);
      EXPECT_GT(widest, c.swing - 6) << "held at the cone's edge, not short of it";
      if (c.spin.x > 0) EXPECT_GT(highest, c.high - 6) << "twisted up to the top of its range";
      else EXPECT_LT(lowest, c.low + 6) << "twisted down to the bottom of its range";
    }
  }
}

// Ten 30 cm links, ball and hinge in turn, dropped flat from 2 m onto a floor.
TEST(PhysicsJoints, ADroppedChainOfTenSettlesOnTheFloorWithoutBreakingOrSinking) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {30, 1, 30});
  std::vector<Rigidbody*> links;
  std::vector<Joint*> joints;
  for (int i = 0; i < 10; ++i) {
    auto& link = Box(world, "Link", {i * 0.32f, 2, 0}, {0.3f, 0.08f, 0.08f}, true);
    link.transform().SetEulerAngles({0, 0, i * 7.0f});  // a little crooked, so it folds as it lands
    link.transform().SetPosition({i * 0.32f, 2 + 0.05f * i, 0});
    links.push_back(link.GetComponent<Rigidbody>());
    links.back()->mass = 2;
    if (i == 0) continue;
    Joint* j;
    if (i % 2) {
      auto& b = link.AddComponent<BallJoint>();
      b.swing1 = b.swing2 = 45;
      j = &b;
    } else {
      auto& h = link.AddComponent<HingeJoint>();
      h.axis = {0, 0, 1};
      h.minAngle = -70, h.maxAngle = 70;
      j = &h;
    }
    j->connectedBody = links[i - 1];
    j->anchor = {-0.16f, 0, 0};
    joints.push_back(j);
  }
  float fastest = 0;
  for (int i = 0; i < 300; ++i) {
    RunFor(world, 1.0f / 60);
    for (Rigidbody* b : links) {
      ASSERT_TRUE(Finite(b->transform().position()) && Finite(b->velocity()));
      fastest = std::max(fastest, glm::length(b->velocity()));
      // Half a link's thickness above the floor at rest; a landing may press in a little.
      ASSERT_GT(b->transform().position().y, 0.04f - 0.03f) << "through the floor at step " << i;
    }
  }
  EXPECT_LT(fastest, 9) << "a 2 m drop lands at 6.3 m/s; more is the solver throwing links";
  for (Rigidbody* b : links) {
    EXPECT_LT(glm::length(b->velocity()), 0.3f) << "settled";
    EXPECT_LT(b->transform().position().y, 0.3f) << "down on the floor";
    EXPECT_GT(b->transform().position().y, 0.04f - 0.005f) << "on it, not in it";
  }
  for (Joint* j : joints) EXPECT_LT(PivotGap(*j), 0.02f);
}

TEST(PhysicsJoints, BodiesThatGoTakeTheirJointsAndOnesThatSwitchKeepThem) {
  World world;
  Box(world, "Floor", {0, -0.5f, 0}, {30, 1, 30});
  // A post, then three links hanging in a row from it.
  auto& post = Box(world, "Post", {0, 4, 0}, {0.2f, 0.2f, 0.2f}, true);
  Rigidbody& postBody = *post.GetComponent<Rigidbody>();
  postBody.isKinematic = true;
  std::vector<engine::SceneObject*> links;
  std::vector<Joint*> joints;
  for (int i = 0; i < 3; ++i) {
    auto& link = Box(world, "Link", {0, 3.6f - 0.5f * i, 0}, {0.1f, 0.4f, 0.1f}, true);
    link.GetComponent<Rigidbody>()->drag = 2;  // so that it hangs still again soon
    link.GetComponent<Rigidbody>()->angularDrag = 2;
    auto& j = link.AddComponent<BallJoint>();
    j.connectedBody = i ? links.back()->GetComponent<Rigidbody>() : &postBody;
    j.anchor = {0, 0.25f, 0};
    j.axis = {0, 1, 0};
    links.push_back(&link);
    joints.push_back(&j);
  }
  RunFor(world, 0.5f);
  for (Joint* j : joints) EXPECT_TRUE(j->IsBuilt());

  // The post carried sideways drags the links after it.
  for (int i = 0; i < 60; ++i) {
    post.transform().SetPosition({i * 0.02f, 4, 0});
    RunFor(world, 1.0f / 60);
  }
  RunFor(world, 4);
  EXPECT_NEAR(links[2]->transform().position().x, 1.18f, 0.05f) << "hanging under the post again";

  // The whole chain made kinematic and back: its joints come down, then up again, same rest.
  for (auto* l : links) l->GetComponent<Rigidbody>()->isKinematic = true;
  RunFor(world, 0.1f);
  for (Joint* j : joints) EXPECT_FALSE(j->IsBuilt()) << "nothing to hold between still bodies";
  for (auto* l : links) l->GetComponent<Rigidbody>()->isKinematic = false;
  RunFor(world, 1);
  for (Joint* j : joints) EXPECT_TRUE(j->IsBuilt());
  for (std::size_t i = 1; i < joints.size(); ++i) EXPECT_LT(PivotGap(*joints[i]), 0.02f);

  // The middle link destroyed mid-swing: the first still hangs from the post, the last falls
  // on its own and its joint waits for a body that will not come back.
  links[0]->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
  RunFor(world, 0.1f);
  world.Destroy(*links[1]);
  RunFor(world, 3);
  EXPECT_TRUE(joints[0]->IsBuilt());
  EXPECT_FALSE(joints[2]->IsBuilt());
  EXPECT_LT(links[2]->transform().position().y, 0.1f) << "fell to the floor";
  EXPECT_LT(PivotGap(*joints[0]), 0.02f);

  // The last link's own body removed and put back: still unbuilt, and nothing breaks.
  links[2]->GetComponent<Rigidbody>()->SetEnabled(false);
  RunFor(world, 0.1f);
  links[2]->GetComponent<Rigidbody>()->SetEnabled(true);
  RunFor(world, 0.5f);
  EXPECT_FALSE(joints[2]->IsBuilt());
  // And the post itself destroyed: the first link's joint goes too.
  world.Destroy(post);
  RunFor(world, 0.5f);
  EXPECT_FALSE(joints[0]->IsBuilt());
}

// A post with no collider of its own is kept out of the simulation while it is kinematic,
// for it can meet nothing; a joint to it brings it in, and the arm hangs from it and follows it.
TEST(PhysicsJoints, AnArmHangsFromAKinematicPostWithoutAColliderAndFollowsIt) {
  World world;
  auto& post = world.CreateObject("Post");
  post.transform().SetPosition({0, 5, 0});
  auto& postBody = post.AddComponent<Rigidbody>();
  postBody.isKinematic = true;
  RunFor(world, 0.1f);
  engine::Physics& physics = engine::Physics::Of(world);
  EXPECT_EQ(physics.SimulatedCount(), 0u) << "a colliderless kinematic body meets nothing";

  auto& arm = Box(world, "Arm", {0, 4.5f, 0}, {0.1f, 1, 0.1f}, true);
  arm.GetComponent<Rigidbody>()->drag = 2;  // so that it hangs still again soon
  arm.GetComponent<Rigidbody>()->angularDrag = 2;
  auto& j = arm.AddComponent<BallJoint>();
  j.connectedBody = &postBody;
  j.anchor = {0, 0.5f, 0};
  j.axis = {0, 1, 0};
  RunFor(world, 1);
  EXPECT_TRUE(j.IsBuilt());
  EXPECT_EQ(physics.SimulatedCount(), 2u);
  EXPECT_NEAR(arm.transform().position().y, 4.5f, 0.02f) << "hangs, does not fall";
  for (int i = 0; i < 60; ++i) {
    post.transform().SetPosition({i * 0.02f, 5, 0});
    RunFor(world, 1.0f / 60);
  }
  RunFor(world, 3);
  EXPECT_LT(PivotGap(j), 0.02f);
  EXPECT_NEAR(arm.transform().position().x, 1.18f, 0.05f) << "carried with the post";
}

}  // namespace
