// The two players on a small figure, stepped by the world: poses on top of the rest pose,
// speed, cross-fades, unknown names, and the world's step reaching every enabled player.

#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/base/log.h"

namespace {

using namespace animtest;
using engine::ClipBlender;
using engine::ClipPlayer;

TEST_F(Figure, PoseGoesOnTopOfTheRestPoseAndUnnamedPartsKeepTheirs) {
  // The arm swings and the body bobs; the leg is named by no clip, and "Tail" is not there.
  auto walk = Clip("walk", 1, true,
                   {Swing("Body/Left Arm", 1, 40),
                    {"Body", {{0, Vec3(0)}, {0.5f, Vec3(0), Vec3(0, -0.04f, 0)}, {1, Vec3(0)}}},
                    Swing("Tail", 1, 90)});
  engine::LogCapture log;
  auto& player = Player<ClipPlayer>({walk.get()}, "walk");
  Frames(5);  // 0.25 s: a quarter of the way, half the swing
  EXPECT_EQ(player.current(), "walk");
  EXPECT_NEAR(player.time(), 0.25f, 1e-4f);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(20)));
  EXPECT_NEAR(Arm().localPosition().x, -0.27f, 1e-6f) << "no offset keyed: the arm stays at its shoulder";
  EXPECT_NEAR(Body().localPosition().y, 0.88f, 1e-5f);
  EXPECT_TRUE(SameTurn(Leg().localRotation(), legRest));
  EXPECT_NEAR(Leg().localPosition().y, 0.87f, 1e-6f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the missing part is told once";
  Frames(10);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Figure, PlayAtSpeedTwoRunsTwiceAsFastAndANormalisedStartOrSameClipDecideWhereFrom) {
  auto walk = Clip("walk", 1, true, {Swing("Body/Left Arm", 1, 40)});
  auto idle = Clip("idle", 2, true, {Swing("Body/Left Arm", 2, 10)});
  auto& player = Player<ClipPlayer>({walk.get(), idle.get()});
  player.Play("walk", 2);
  Frames(3);
  EXPECT_NEAR(player.time(), 0.3f, 1e-4f);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * walk->Sample(walk->tracks[0], 0.3f).rotation));
  player.Play("walk", 1);  // the same clip goes on from where it is, now at speed 1
  Frames(2);
  EXPECT_NEAR(player.time(), 0.4f, 1e-4f);
  player.Play("idle");  // a new clip starts from its beginning
  EXPECT_EQ(player.time(), 0);
  player.Play("idle", 1, 0.75f);  // a share of the clip's 2 s
  EXPECT_NEAR(player.time(), 1.5f, 1e-6f);
  player.Play("walk", 1, 2.25f);  // a start past the end of a looping clip wraps
  EXPECT_NEAR(player.time(), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(player.ClipLength("idle"), 2);
  EXPECT_EQ(player.ClipLength("run"), 0);
}

TEST_F(Figure, ANonLoopingClipHoldsItsLastPose) {
  auto wave = Clip("wave", 0.5f, false, {{"Body/Left Arm", {{0, Vec3(0)}, {0.5f, Vec3(-90, 0, 0)}}}});
  auto& player = Player<ClipPlayer>({wave.get()}, "wave");
  Frames(20);
  EXPECT_FLOAT_EQ(player.time(), 0.5f);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(-90)));
}

TEST_F(Figure, CrossFadeShiftsWeightOverTheFadeTime) {
  // Idle moves the arm only; walk moves the leg only, so each part shows one clip's share.
  auto idle = Clip("idle", 2, true, {{"Body/Left Arm", {{0, Vec3(30, 0, 0)}}}});
  auto walk = Clip("walk", 1, true, {{"Left Leg", {{0, Vec3(-40, 0, 0)}}}});
  auto& blender = Player<ClipBlender>({idle.get(), walk.get()}, "idle");
  Frames(1);
  EXPECT_EQ(blender.current(), "idle");
  EXPECT_FLOAT_EQ(blender.Weight("idle"), 1);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(30)));

  blender.CrossFade("walk", 0.5f);
  EXPECT_EQ(blender.current(), "walk");
  EXPECT_EQ(blender.time(), 0) << "the clip faded to starts from its beginning";
  Frames(2);  // 0.1 s of 0.5
  EXPECT_NEAR(blender.Weight("walk"), 0.2f, 1e-4f);
  EXPECT_NEAR(blender.Weight("idle"), 0.8f, 1e-4f);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest * Pitch(24)));
  EXPECT_TRUE(SameTurn(Leg().localRotation(), legRest * Pitch(-8)));

  blender.CrossFade("walk");  // already the one faded to: nothing restarts
  EXPECT_NEAR(blender.time(), 0.1f, 1e-4f);
  Frames(8);
  EXPECT_FLOAT_EQ(blender.Weight("walk"), 1);
  EXPECT_EQ(blender.Weight("idle"), 0);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), armRest)) << "no clip names the arm now: back to rest";
  EXPECT_TRUE(SameTurn(Leg().localRotation(), legRest * Pitch(-40)));

  // Back to idle, and, halfway, to walk again: walk turns back from the weight it kept.
  blender.CrossFade("idle");  // fadeTime, 0.25 s
  Frames(2);
  EXPECT_NEAR(blender.Weight("idle"), 0.4f, 1e-4f);
  blender.CrossFade("walk", 0.25f);
  EXPECT_NEAR(blender.Weight("walk"), 0.6f, 1e-4f);
  Frames(1);
  EXPECT_NEAR(blender.Weight("walk"), 0.8f, 1e-4f);
  EXPECT_NEAR(blender.Weight("idle"), 0.2f, 1e-4f);

  blender.CrossFade("idle", 0);
  EXPECT_FLOAT_EQ(blender.Weight("idle"), 1);
  EXPECT_EQ(blender.Weight("walk"), 0);
}

TEST_F(Figure, SpeedOfABlenderScalesClipsButNotFades) {
  auto idle = Clip("idle", 2, true, {Swing("Body/Left Arm", 2, 10)});
  auto walk = Clip("walk", 1, true, {Swing("Left Leg", 1, 40)});
  auto& blender = Player<ClipBlender>({idle.get(), walk.get()}, "idle");
  blender.speed = 2;
  blender.CrossFade("walk", 0.5f);
  Frames(2);
  EXPECT_NEAR(blender.time(), 0.2f, 1e-4f);
  EXPECT_NEAR(blender.Weight("walk"), 0.2f, 1e-4f);
}

TEST_F(Figure, AnUnknownClipIsLoggedOnceAndChangesNothing) {
  auto walk = Clip("walk", 1, true, {Swing("Body/Left Arm", 1, 40)});
  // Both players, each on a figure of its own: the blender on this one, the player on a copy.
  auto& blender = Player<ClipBlender>({walk.get()}, "walk");
  auto& other = world.CreateObject("Other");
  world.CreateObject("Left Arm", &other.transform());
  auto& player = other.AddComponent<ClipPlayer>();
  player.clipSet = Set({walk.get()});
  player.Play("walk");
  Frames(3);
  const Quat pose = Arm().localRotation();

  engine::LogCapture log;
  blender.CrossFade("run");
  blender.CrossFade("run", 0.1f);
  player.Play("run", 3, 0.5f);
  player.Play("run");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "once for each player";
  EXPECT_TRUE(log.Contains("\"run\""));
  EXPECT_EQ(blender.current(), "walk");
  EXPECT_FLOAT_EQ(blender.Weight("walk"), 1);
  EXPECT_NEAR(blender.time(), 0.15f, 1e-4f);
  EXPECT_EQ(player.current(), "walk");
  EXPECT_NEAR(player.time(), 0.15f, 1e-4f);
  EXPECT_TRUE(SameTurn(Arm().localRotation(), pose));
  Frames(1);
  EXPECT_NEAR(player.time(), 0.2f, 1e-4f) << "the speed is still 1";
}

TEST_F(Figure, TheWorldStepsEachEnabledPlayerOnceAFrame) {
  auto walk = Clip("walk", 10, true, {Swing("Body/Left Arm", 10, 40)});
  auto& blender = Player<ClipBlender>({walk.get()}, "walk");
  auto& second = world.CreateObject("Second").AddComponent<ClipPlayer>();
  second.clipSet = Set({walk.get()});
  second.Play("walk");
  auto& animation = engine::Animation::Of(world);
  EXPECT_EQ(animation.PlayerCount(), 2u);

  Frames(4);
  EXPECT_NEAR(blender.time(), 0.2f, 1e-4f);
  EXPECT_NEAR(second.time(), 0.2f, 1e-4f);

  blender.SetEnabled(false);
  second.object().SetActive(false);
  EXPECT_EQ(animation.PlayerCount(), 0u);
  Frames(4);
  EXPECT_NEAR(blender.time(), 0.2f, 1e-4f);
  EXPECT_NEAR(second.time(), 0.2f, 1e-4f);

  blender.SetEnabled(true);
  second.object().SetActive(true);
  Frames(2);
  EXPECT_NEAR(blender.time(), 0.3f, 1e-4f) << "re-enabling neither restarts nor steps twice";
  EXPECT_NEAR(second.time(), 0.3f, 1e-4f);

  world.Destroy(second.object());
  Frames(1);
  EXPECT_EQ(animation.PlayerCount(), 1u);
  EXPECT_NEAR(blender.time(), 0.35f, 1e-4f);
}

}  // namespace
