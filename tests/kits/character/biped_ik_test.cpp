// A seated figure posed by its IK: two-bone arms and legs (upper, lower, end) under a body, a
// limb swing animating the arms underneath, and targets for the hands, feet and hips.

#include "kits/character/biped_ik.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "kits/character/limb_swing.h"

using character::BipedIK;
using engine::Vec3;

namespace {

constexpr float kFrame = 0.02f;

struct Figure {
  engine::World world;
  engine::SceneObject& root = world.CreateDormantObject("Figure");
  BipedIK* ik = nullptr;

  // Arms of 0.3 + 0.28 m hanging from the shoulders; legs of 0.42 + 0.4 m from the hips.
  Figure() {
    Chain("Left Arm", {-0.25f, 1.4f, 0}, 0.3f, 0.28f);
    Chain("Right Arm", {0.25f, 1.4f, 0}, 0.3f, 0.28f);
    Chain("Left Leg", {-0.1f, 0.87f, 0}, 0.42f, 0.4f);
    Chain("Right Leg", {0.1f, 0.87f, 0}, 0.42f, 0.4f);
    ik = &root.AddComponent<BipedIK>();
    ik->leftArm = {"Left Arm", "Left Arm/Lower", "Left Arm/Lower/End", {}, {0, 0, -1}};
    ik->rightArm = {"Right Arm", "Right Arm/Lower", "Right Arm/Lower/End", {}, {0, 0, -1}};
    ik->leftLeg = {"Left Leg", "Left Leg/Lower", "Left Leg/Lower/End", {}, {0, 0, 1}};
    ik->rightLeg = {"Right Leg", "Right Leg/Lower", "Right Leg/Lower/End", {}, {0, 0, 1}};
    world.Awaken(root);
  }
  void Chain(const std::string& name, Vec3 at, float upper, float lower) {
    auto& a = world.CreateDormantObject(name, &root.transform());
    a.transform().SetLocalPosition(at);
    auto& b = world.CreateDormantObject("Lower", &a.transform());
    b.transform().SetLocalPosition({0, -upper, 0});
    auto& c = world.CreateDormantObject("End", &b.transform());
    c.transform().SetLocalPosition({0, -lower, 0});
  }
  engine::Transform& Bone(const std::string& path) { return *root.transform().Find(path); }
  Vec3 At(const std::string& path) { return Bone(path).position(); }
  engine::Transform& Target(Vec3 at, Vec3 euler = {}) {
    auto& t = world.CreateObject("Target").transform();
    t.SetPosition(at);
    t.SetEulerAngles(euler);
    return t;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
};

float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

TEST(BipedIK, EachLimbReachesAReachableTargetWithinACentimetreBentByItsHint) {
  struct Case {
    const char* limb;
    character::IKEffector BipedIK::*effector;
    Vec3 target;
    Vec3 bendSide;  // where the elbow or knee must lie
  };
  const Case cases[] = {
      {"Left Arm", &BipedIK::leftHand, {-0.2f, 1.1f, 0.35f}, {0, 0, -1}},  // the wheel, elbows back
      {"Right Arm", &BipedIK::rightHand, {0.45f, 1.2f, 0.2f}, {0, 0, -1}},
      {"Left Leg", &BipedIK::leftFoot, {-0.15f, 0.3f, 0.45f}, {0, 0, 1}},  // a pedal, knees forward
      {"Right Leg", &BipedIK::rightFoot, {0.1f, 0.2f, 0.3f}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limb);
    Figure f;
    (f.ik->*c.effector) = {&f.Target(c.target), 1, 0};
    f.Frames(2);
    const std::string limb = c.limb;
    EXPECT_LT(Distance(f.At(limb + "/Lower/End"), c.target), 0.01f);
    // The bones keep their lengths, and the middle joint bends to the hint's side.
    const Vec3 a = f.At(limb), b = f.At(limb + "/Lower"), e = f.At(limb + "/Lower/End");
    EXPECT_NEAR(Distance(a, b), limb.find("Arm") != std::string::npos ? 0.3f : 0.42f, 1e-4f);
    const Vec3 line = glm::normalize(e - a);
    const Vec3 off = (b - a) - line * glm::dot(b - a, line);
    EXPECT_GT(glm::dot(off, c.bendSide), 0.02f);
  }
}

TEST(BipedIK, AnUnreachableTargetStraightensTheLimbTowardIt) {
  Figure f;
  const Vec3 far{-1.5f, 2.5f, 2};
  f.ik->leftHand = {&f.Target(far), 1, 0};
  f.Frames(1);
  const Vec3 a = f.At("Left Arm"), b = f.At("Left Arm/Lower"), e = f.At("Left Arm/Lower/End");
  const Vec3 toward = glm::normalize(far - a);
  EXPECT_LT(Distance(b, a + toward * 0.3f), 0.005f);
  EXPECT_LT(Distance(e, a + toward * 0.58f), 0.005f);
}

// Weights blend from the animated pose each frame: 0 leaves it, a half weight stays put over
// many frames rather than creeping on to the target, and switching the IK off restores it.
TEST(BipedIK, WeightsBlendFromTheAnimatedPoseAndDisablingRestoresIt) {
  Figure f;
  f.Frames(1);
  const Vec3 hanging = f.At("Left Arm/Lower/End");
  const Vec3 wheel{-0.2f, 1.1f, 0.35f};
  f.ik->leftHand = {&f.Target(wheel), 0, 0};
  f.Frames(3);
  EXPECT_LT(Distance(f.At("Left Arm/Lower/End"), hanging), 1e-5f);

  f.ik->leftHand.positionWeight = 0.5f;
  f.Frames(1);
  const Vec3 half = f.At("Left Arm/Lower/End");
  EXPECT_GT(Distance(half, hanging), 0.05f);
  EXPECT_GT(Distance(half, wheel), 0.05f);
  f.Frames(50);
  EXPECT_LT(Distance(f.At("Left Arm/Lower/End"), half), 1e-4f);

  f.ik->SetEnabled(false);
  EXPECT_LT(Distance(f.At("Left Arm/Lower/End"), hanging), 1e-5f);
  f.Frames(2);
  EXPECT_LT(Distance(f.At("Left Arm/Lower/End"), hanging), 1e-5f);
}

// The IK runs after the frame's animation: with the arms swinging it still holds the hand on the
// target, and a weight of 0 leaves the swing as animated.
TEST(BipedIK, RunsAfterAnimationAndHoldsTheHandOnTheTarget) {
  Figure f;
  auto& swing = f.root.AddComponent<character::LimbSwing>();
  swing.limbs = {{"Left Arm", 0, 1}};
  f.Frames(1);
  const Vec3 wheel{-0.2f, 1.1f, 0.35f};
  f.ik->leftHand = {&f.Target(wheel), 1, 0};
  for (int i = 0; i < 20; ++i) {
    f.Bone("Left Arm").SetLocalRotation(engine::QuatFromEuler({float(i * 7), 0, 0}));  // as an animator would
    f.Frames(1);
    EXPECT_LT(Distance(f.At("Left Arm/Lower/End"), wheel), 0.01f) << i;
  }
  f.ik->leftHand.positionWeight = 0;
  f.Frames(1);
  EXPECT_LT(Distance(f.At("Left Arm/Lower/End"), f.At("Left Arm") + Vec3{0, -0.58f, 0}), 1e-4f);
}

// Seated: the hips go on the seat, turned as it is, and the hands and feet reach from there;
// the hand takes the grip's rotation by its rotation weight.
TEST(BipedIK, TheBodyGoesOnTheSeatAndTheLimbsReachFromThere) {
  Figure f;
  engine::Transform& seat = f.Target({3, 0.6f, 5}, {0, 90, 0});
  const Vec3 wheel = seat.position() + seat.rotation() * Vec3{-0.2f, 0.45f, 0.35f};
  engine::Transform& grip = f.Target(wheel, {30, 90, 0});
  f.ik->body = {&seat, 1, 1};
  f.ik->leftHand = {&grip, 1, 1};
  f.Frames(1);
  EXPECT_LT(Distance(f.root.transform().TransformPoint(f.ik->bodyPivot), seat.position()), 1e-4f);
  EXPECT_LT(Distance(f.root.transform().forward(), seat.forward()), 1e-4f);
  EXPECT_LT(Distance(f.At("Left Arm/Lower/End"), wheel), 0.01f);
  EXPECT_GT(std::abs(glm::dot(f.Bone("Left Arm/Lower/End").rotation(), grip.rotation())), 0.9999f);
}

// The town's figures have one-piece limbs: the arm turns at the shoulder until the hand's point
// lies on the line to the target.
TEST(BipedIK, AOnePieceLimbPointsItsTipAtTheTarget) {
  Figure f;
  f.ik->leftArm = {"Left Arm", "", "", {0, -0.58f, 0}, {0, 0, -1}};
  const Vec3 bars{-0.3f, 1.2f, 0.7f};
  f.ik->leftHand = {&f.Target(bars), 1, 0};
  f.Frames(1);
  const Vec3 shoulder = f.At("Left Arm");
  const Vec3 hand = f.Bone("Left Arm").TransformPoint({0, -0.58f, 0});
  EXPECT_LT(Distance(hand, shoulder + glm::normalize(bars - shoulder) * 0.58f), 1e-4f);
}

// All five at once, as a driver sits: the hips on a turned seat, and from there both hands on
// the wheel and both feet on the pedals, each within a few millimetres.
TEST(BipedIK, AllFiveEffectorsPoseTheFigureTogether) {
  Figure f;
  engine::Transform& seat = f.Target({-2, 0.55f, 4}, {0, -35, 0});
  auto on = [&](Vec3 local) { return &f.Target(seat.position() + seat.rotation() * local, {0, -35, 0}); };
  struct Effector {
    character::IKEffector BipedIK::*effector;
    const char* end;
    engine::Transform* target;
  };
  const Effector effectors[] = {
      {&BipedIK::leftHand, "Left Arm/Lower/End", on({-0.22f, 0.42f, 0.38f})},
      {&BipedIK::rightHand, "Right Arm/Lower/End", on({0.22f, 0.42f, 0.38f})},
      {&BipedIK::leftFoot, "Left Leg/Lower/End", on({-0.12f, -0.45f, 0.4f})},
      {&BipedIK::rightFoot, "Right Leg/Lower/End", on({0.12f, -0.42f, 0.45f})},
  };
  f.ik->body = {&seat, 1, 1};
  for (const Effector& e : effectors) (f.ik->*e.effector) = {e.target, 1, 1};
  f.Frames(3);
  EXPECT_LT(Distance(f.root.transform().TransformPoint(f.ik->bodyPivot), seat.position()), 0.003f);
  for (const Effector& e : effectors) {
    SCOPED_TRACE(e.end);
    EXPECT_LT(Distance(f.At(e.end), e.target->position()), 0.003f);
    EXPECT_GT(std::abs(glm::dot(f.Bone(e.end).rotation(), e.target->rotation())), 0.9999f);
  }
}

}  // namespace
