// The player's display settings as the renderer follows them: the quality level, the
// picture's size with the interface scaled into it, the shadow limit, and a camera's own
// switches for the post effects.

#include "draw_fixture.h"
#include "engine/graphics/display_settings.h"

namespace engine::render {
namespace {

// A picture of its own size, smaller than the window, takes the interface laid out in the
// window's pixels scaled down, clip rectangles too, and keeps the window's shape when it changes;
// the world's quality replaces the renderer's.
TEST_F(Draw, ThePictureSizeAndQualityFollowTheWorldAndTheInterfaceScales) {
  AddCamera({0, 0, -3}, {0, 0, 0});  // asks for 96 x 64
  DisplaySettings& display = DisplaySettings::Of(world_);
  display.pictureWidth = 48, display.pictureHeight = 32;
  display.screenSize = {192, 128};  // the window, as the host says
  display.quality = QualityLevel::Low;
  UiDrawList ui;
  const Color red{1, 0, 0, 1};
  // The right half of the window, clipped to its top quarter.
  ui.vertices = {{{96, 0}, {0, 0}, red}, {{192, 0}, {1, 0}, red}, {{192, 128}, {1, 1}, red}, {{96, 128}, {0, 1}, red}};
  ui.indices = {0, 1, 2, 0, 2, 3};
  ui.batches.push_back({.firstIndex = 0, .indexCount = 6, .clip = {96, 0, 96, 32}, .clipped = true});
  renderer_->DrawFrame(world_, &ui, 0, 0);
  picture_ = renderer_->ReadPicture();
  ASSERT_EQ(picture_.width, 48);
  ASSERT_EQ(picture_.height, 32);
  EXPECT_EQ(renderer_->quality(), QualityLevel::Low);
  EXPECT_EQ(At(40, 4).r, 255) << "right half, top quarter";
  EXPECT_EQ(At(8, 4).b, 255) << "left half: the sky";
  EXPECT_EQ(At(40, 20).b, 255) << "below the clip";

  // The window made wider since the setting was applied: the width stays the player's, the
  // height takes the new shape, so the picture fills the window.
  display.screenSize = {256, 128};
  renderer_->DrawFrame(world_, nullptr, 0, 0);
  picture_ = renderer_->ReadPicture();
  EXPECT_EQ(picture_.width, 48);
  EXPECT_EQ(picture_.height, 24);

  // Nothing chosen: the camera's size and the renderer's own level.
  DisplaySettings::Of(world_) = {};
  renderer_->SetQuality(QualityLevel::High);
  DrawAndRead();
  EXPECT_EQ(renderer_->quality(), QualityLevel::High);
}

// None takes the sun's shadows away, hard only draws a soft light's with one filtered sample.
TEST_F(Draw, TheShadowLimitHoldsTheSunsShadows) {
  AddCamera({0, 12, 0}, {90, 0, 0});
  AddSun({45, 0, 0}, 1).shadows = LightShadows::Soft;
  AddMesh(ground_, {0, 0, 0}).castShadows = false;
  AddMesh(box_, {0, 1, 0}, {1, 2, 1});
  renderer_->SetQuality(QualityLevel::High);
  DisplaySettings& display = DisplaySettings::Of(world_);
  Image soft, hard;
  for (ShadowLimit limit : {ShadowLimit::All, ShadowLimit::HardOnly, ShadowLimit::None}) {
    SCOPED_TRACE(std::string(EnumName(limit)));
    display.shadows = limit;
    DrawAndRead();
    const Rgb shaded = At(48, 24), sunny = At(16, 24);
    if (limit == ShadowLimit::None) EXPECT_NEAR(shaded.Sum(), sunny.Sum(), 6);
    else EXPECT_LT(shaded.Sum() + 100, sunny.Sum());
    if (limit == ShadowLimit::All) soft = picture_;
    if (limit == ShadowLimit::HardOnly) hard = picture_;
  }
  EXPECT_NE(soft.rgba, hard.rgba) << "the soft shadow's edge is drawn another way";
}

// A camera that switches grading off draws as if the Environment had none.
TEST_F(Draw, ACameraCanLeaveTheGradingOut) {
  Camera& camera = AddCamera({0, 0, -3}, {0, 0, 0});
  AddSun({50, 0, 0}, 1);
  AddMesh(box_, {0, 0, 0});
  Environment& env = world_.CreateObject("Look").AddComponent<Environment>();
  env.fogEnd = 0;
  env.ambientOcclusion = false;
  env.saturation = 1, env.contrast = 1, env.warmth = 0;
  env.exposure = 0.5f;
  env.colorGrading = false;
  DrawAndRead();
  const int plain = At(48, 32).Sum();
  env.colorGrading = true;
  DrawAndRead();
  EXPECT_NEAR(At(48, 32).Sum(), plain / 2.0, 6);
  camera.colorGrading = false;
  DrawAndRead();
  EXPECT_NEAR(At(48, 32).Sum(), plain, 3);
}

}  // namespace
}  // namespace engine::render
