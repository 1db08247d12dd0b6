// The aim solver on a torso with a head: the head's forward axis is brought onto a target, the
// turn shared with the torso, and the weight blends from the animated pose.

#include "kits/character/aim_solver.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"

using character::AimSolver;
using engine::Vec3;

namespace {

constexpr float kFrame = 0.02f;

struct Chain {
  engine::World world;
  engine::SceneObject& root = world.CreateDormantObject("Figure");
  engine::SceneObject& torso = world.CreateDormantObject("Torso", &root.transform());
  engine::SceneObject& head = world.CreateDormantObject("Head", &torso.transform());
  engine::Transform& target = world.CreateObject("Target").transform();
  AimSolver* aim = nullptr;

  Chain() {
    torso.transform().SetLocalPosition({0, 1, 0});
    torso.transform().SetLocalEulerAngles({0, 10, 0});  // an animated pose that is not the rest
    head.transform().SetLocalPosition({0, 0.5f, 0});
    aim = &root.AddComponent<AimSolver>();
    aim->bones = {"Torso", "Torso/Head"};
    aim->target = &target;
    world.Awaken(root);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // Degrees between where the head's axis points and where the target lies from it.
  float Miss() const {
    const engine::Transform& h = head.transform();
    const Vec3 pointing = glm::normalize(h.TransformDirection(aim->axis));
    const Vec3 wanted = glm::normalize(target.position() - h.position());
    return glm::degrees(std::acos(std::clamp(glm::dot(pointing, wanted), -1.0f, 1.0f)));
  }
  float Turned(const engine::Transform& t, const engine::Quat& from) const {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(t.localRotation(), from)))));
  }
};

TEST(AimSolver, AtWeightOneTheAxisMeetsTheTargetWithTheTurnSharedAlongTheChain) {
  const Vec3 targets[] = {{2, 1.8f, 3}, {-1, 0.5f, 0.4f}, {0, 4, 0.2f}, {0.3f, 1.2f, -3}};  // behind, too
  for (const Vec3 at : targets) {
    SCOPED_TRACE(testing::Message() << at.x << " " << at.y << " " << at.z);
    Chain c;
    const engine::Quat torsoAnimated = c.torso.transform().localRotation();
    c.target.SetPosition(at);
    c.Frames(1);
    EXPECT_LT(c.Miss(), 0.05f);
    EXPECT_GT(c.Turned(c.torso.transform(), torsoAnimated), 1.0f) << "the torso takes a share";
    EXPECT_NEAR(glm::length(c.head.transform().position() - c.torso.transform().position()), 0.5f, 1e-5f);
    c.target.SetPosition(at + Vec3(0.5f, -0.2f, 0.1f));  // it follows a moving target
    c.Frames(1);
    EXPECT_LT(c.Miss(), 0.05f);
  }
}

// Weight 0 leaves the animated pose, a half weight lies between and stays there frame after
// frame, and switching the solver off gives the animated pose back.
TEST(AimSolver, TheWeightBlendsFromTheAnimatedPoseWithoutCreeping) {
  Chain c;
  c.target.SetPosition({2, 1.8f, 3});
  const engine::Quat torsoAnimated = c.torso.transform().localRotation();
  const engine::Quat headAnimated = c.head.transform().localRotation();
  c.aim->positionWeight = 0;
  c.Frames(2);
  EXPECT_LT(c.Turned(c.torso.transform(), torsoAnimated), 1e-3f);
  EXPECT_LT(c.Turned(c.head.transform(), headAnimated), 1e-3f);
  const float unaimed = c.Miss();
  EXPECT_GT(unaimed, 20);

  c.aim->positionWeight = 0.5f;
  c.Frames(1);
  const float half = c.Miss();
  EXPECT_GT(half, 5);
  EXPECT_LT(half, unaimed - 5);
  c.Frames(30);
  EXPECT_NEAR(c.Miss(), half, 1e-2f);

  c.aim->positionWeight = 1;
  c.Frames(1);
  EXPECT_LT(c.Miss(), 0.05f);
  c.aim->SetEnabled(false);
  EXPECT_LT(c.Turned(c.torso.transform(), torsoAnimated), 1e-3f);
  EXPECT_LT(c.Turned(c.head.transform(), headAnimated), 1e-3f);
}

TEST(AimSolver, AMissingBoneIsLoggedOnceAndATargetOnTheTipTurnsNothing) {
  engine::LogCapture log;
  Chain c;
  c.aim->bones = {"Torso", "Torso/Neck"};  // before its start, where it finds the bones
  const engine::Quat torsoAnimated = c.torso.transform().localRotation();
  c.target.SetPosition({2, 1.8f, 3});
  c.Frames(3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("\"Torso/Neck\""));
  EXPECT_LT(c.Turned(c.torso.transform(), torsoAnimated), 1e-3f);

  Chain d;
  d.target.SetPosition(d.head.transform().position());
  d.Frames(2);
  EXPECT_LT(d.Turned(d.torso.transform(), torsoAnimated), 1e-3f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
