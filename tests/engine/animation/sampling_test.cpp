// Reading a clip at a time: between keys, wrapping, holding, and the short way round.

#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace {

using namespace animtest;

// Clips built in code are sampled at chosen times and compared with turns and offsets worked out
// by hand. No world or player takes part: Clip makes the clip, and Sample reads one of its tracks.
// The loop flag decides whether times outside the keys blend across the seam or hold the nearest
// key.
TEST(ClipSampling, KeysInterpolateWrapAndHold) {
  // Keys at 0.2 (0 degrees) and 0.6 (60 degrees, 0.1 m up) of a 1 s clip.
  const ClipTrack track{"Arm", {{0.2f, Vec3(0)}, {0.6f, Vec3(60, 0, 0), Vec3(0, 0.1f, 0)}}};
  struct Case {
    const char* what;
    bool loop;
    float time;
    float degrees;
    float up;
  };
  // Across the seam the gap runs from 0.6 to 1.2, so 0.9 is halfway, 30 degrees. Time 0.1 counts
  // as 1.1, five sixths of the way, which leaves a sixth of 60 degrees and of 0.1 m. Both 2.3 and
  // -0.7 wrap to 0.3.
  const Case cases[] = {
      {"on a key", true, 0.6f, 60, 0.1f},
      {"a quarter of the way between keys", true, 0.3f, 15, 0.025f},
      // Looping: from the last key at 0.6 to the first one again at 1.2.
      {"after the last key, towards the first", true, 0.9f, 30, 0.05f},
      {"before the first key, from the last", true, 0.1f, 10, 0.1f / 6},
      {"past the length wraps", true, 2.3f, 15, 0.025f},
      {"before the start wraps backwards", true, -0.7f, 15, 0.025f},
      {"non-looping holds the first key", false, 0.1f, 0, 0},
      {"non-looping holds the last key", false, 0.9f, 60, 0.1f},
      {"non-looping clamps past the length", false, 5, 60, 0.1f},
      {"non-looping clamps before the start", false, -1, 0, 0},
  };
  for (const Case& c : cases) {
    auto clip = Clip("arm", 1, c.loop, {track});
    const engine::ClipPose pose = clip->Sample(clip->tracks[0], c.time);
    EXPECT_TRUE(SameTurn(pose.rotation, Pitch(c.degrees))) << c.what;
    EXPECT_NEAR(pose.offset.y, c.up, 1e-5f) << c.what;
  }
}

TEST(ClipSampling, RotationsTakeTheShortWayAndTurnAboutMoreThanOneAxis) {
  auto clip =
      Clip("turn", 1, false,
           {{"Head", {{0, Vec3(0, 350, 0)}, {1, Vec3(0, 10, 0)}}}, {"Arm", {{0, Vec3(0)}, {1, Vec3(40, 80, 0)}}}});
  EXPECT_TRUE(SameTurn(clip->Sample(clip->tracks[0], 0.5f).rotation, engine::QuatFromEuler({0, 0, 0})))
      << "350 to 10 degrees passes through 0, not 180";
  const Quat end = engine::QuatFromEuler({40, 80, 0});
  // Halfway along the arc is not the turn of the halved angles (20, 40, 0), so blending the angles
  // by number would fail here.
  EXPECT_TRUE(SameTurn(clip->Sample(clip->tracks[1], 0.5f).rotation, glm::slerp(Quat(1, 0, 0, 0), end, 0.5f)));
}

TEST(ClipSampling, AKeyTurnedAfterItWasReadIsReadTurned) {
  auto clip = Clip("nod", 1, false, {{"Head", {{0, Vec3(10, 0, 0)}, {1, Vec3(30, 0, 0)}}}});
  EXPECT_TRUE(SameTurn(clip->Sample(clip->tracks[0], 0).rotation, Pitch(10)));
  // The key changes only after a first Sample, so a turn remembered from that read would show up
  // below.
  clip->tracks[0].keys[0].rotation = Vec3(-20, 0, 0);
  EXPECT_TRUE(SameTurn(clip->Sample(clip->tracks[0], 0).rotation, Pitch(-20)));
  // Exactly the turn of the angles, as a fresh key gives it.
  EXPECT_EQ(clip->Sample(clip->tracks[0], 0.5f).rotation,
            glm::slerp(engine::QuatFromEuler({-20, 0, 0}), engine::QuatFromEuler({30, 0, 0}), 0.5f));
}

TEST(ClipSampling, LocalTimeWrapsOrHolds) {
  auto loop = Clip("loop", 0.8f, true, {});
  auto once = Clip("once", 0.8f, false, {});
  // 2.0 less two passes of 0.8 leaves 0.4, and -0.2 plus one pass gives 0.6.
  EXPECT_NEAR(loop->LocalTime(2.0f), 0.4f, 1e-5f);
  EXPECT_NEAR(loop->LocalTime(-0.2f), 0.6f, 1e-5f);
  // Floats near 800 lie about 0.00006 apart, so the small subtraction rounds away. Even then the
  // wrapped time must stay strictly below the length.
  EXPECT_LT(loop->LocalTime(0.8f * 1000 - 1e-5f), 0.8f);
  EXPECT_FLOAT_EQ(once->LocalTime(2.0f), 0.8f);
  EXPECT_FLOAT_EQ(once->LocalTime(-0.2f), 0);
}

}  // namespace
