// Photos: one camera drawn alone into a picture of the shot's size, and the frame left as it was.

#include <stdexcept>

#include "draw_fixture.h"
#include "engine/base/errors.h"
#include "engine/graphics/camera_shot.h"

namespace engine::render {
namespace {

class Shot : public Draw {
 protected:
  // The white cube of the lit-face test, seen by the frame's camera; a second camera above
  // it looks away at the sky and draws over the frame.
  void SetUp() override {
    Draw::SetUp();
    AddSun({20, 80, 0}, 1);
    AddMesh(box_, {0, 0, 0});
    street_ = &AddCamera({-2, 1.2f, -2}, {25, 45, 0});
    sky_ = &AddCamera({0, 30, 0}, {-60, 0, 0});
    sky_->depth = 1;
    sky_->clearColor = {1, 0, 0, 1};
  }
  static Rgb Pixel(const Image& image, int x, int y) {
    const auto i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
  }
  Camera* street_ = nullptr;
  Camera* sky_ = nullptr;
};

TEST_F(Shot, DrawsTheCameraAloneAtTheShotsSizeAndLeavesTheFrameAsItWas) {
  // A frame with an interface over it: a white square in the top left corner.
  UiDrawList ui;
  ui.vertices = {{{0, 0}, kPlain, {1, 1, 1, 1}},
                 {{30, 0}, kPlain, {1, 1, 1, 1}},
                 {{30, 30}, kPlain, {1, 1, 1, 1}},
                 {{0, 30}, kPlain, {1, 1, 1, 1}}};
  ui.indices = {0, 1, 2, 0, 2, 3};
  ui.batches = {{.indexCount = 6}};
  DrawAndRead(&ui);
  const Image frame = picture_;
  ASSERT_EQ(At(4, 4).Sum(), 765) << "the interface is in the frame";
  renderer_->ServeShots(world_);

  const Image street = CameraShots::Of(world_).Take(world_, *street_, 160, 100);
  ASSERT_EQ(street.width, 160);
  ASSERT_EQ(street.height, 100);
  ASSERT_EQ(street.rgba.size(), 160u * 100 * 4);
  const Rgb middle = Pixel(street, 80, 56), corner = Pixel(street, 3, 3);
  EXPECT_NEAR(middle.r, middle.b, 3) << "the grey cube in the middle";
  EXPECT_GT(middle.Sum(), 60);
  EXPECT_EQ(corner.b, 255) << "the street camera's sky, without the interface or the other camera";
  EXPECT_EQ(corner.r + corner.g, 0);

  const Image sky = CameraShots::Of(world_).Take(world_, *sky_, 64, 256);
  ASSERT_EQ(sky.width, 64);
  ASSERT_EQ(sky.height, 256);
  for (const auto& [x, y] : {std::pair{32, 128}, {2, 2}, {60, 250}}) {
    const Rgb p = Pixel(sky, x, y);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g + p.b, 0);
  }

  // The frame's picture is the one drawn before the shots, and the next frame draws it again.
  EXPECT_EQ(renderer_->ReadPicture().rgba, frame.rgba);
  EXPECT_EQ(street_->targetWidth, 96);
  EXPECT_EQ(street_->targetHeight, 64);
  DrawAndRead(&ui);
  EXPECT_EQ(picture_.rgba, frame.rgba);
}

TEST_F(Shot, FailsClearlyWithoutARendererAndBeyondTheDriversSize) {
  EXPECT_THROW(CameraShots::Of(world_).Take(world_, *street_, 64, 64), MissingReferenceError);
  renderer_->ServeShots(world_);
  EXPECT_THROW(CameraShots::Of(world_).Take(world_, *street_, 0, 64), std::invalid_argument);
  EXPECT_THROW(CameraShots::Of(world_).Take(world_, *street_, 1 << 20, 64), std::runtime_error);
  EXPECT_EQ(CameraShots::Of(world_).Take(world_, *street_, 64, 64).width, 64) << "the failed shot left it working";
  renderer_.reset();
  EXPECT_THROW(CameraShots::Of(world_).Take(world_, *street_, 64, 64), MissingReferenceError);
}

}  // namespace
}  // namespace engine::render
