// Photos: one camera drawn once into pictures of the shot's own size, colour with a 16-bit
// depth, read back and let go. The frame's pictures stand aside meanwhile, so the last frame's
// picture, and the next frame, are as if no shot was taken.

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/render/renderer_impl.h"
#include "engine/scene/world.h"

namespace engine::render {

using namespace graphics;

namespace {
// Holds the frame's pictures and figures while a shot has taken their place, and puts them back
// whatever happens; the shot's pictures, swapped into it, are released with it.
struct FrameAside {
  Target& scene;
  Target& final;
  FrameStats& stats;
  Target heldScene, heldFinal;
  FrameStats heldStats;
  FrameAside(Target& s, Target& f, FrameStats& st) : scene(s), final(f), stats(st), heldStats(st) {
    std::swap(scene, heldScene);
    std::swap(final, heldFinal);
  }
  ~FrameAside() {
    std::swap(scene, heldScene);
    std::swap(final, heldFinal);
    stats = heldStats;
  }
  FrameAside(const FrameAside&) = delete;
  FrameAside& operator=(const FrameAside&) = delete;
};
}  // namespace

Image Renderer::Impl::Shoot(World& world, const Camera& camera, int width, int height,
                            std::span<const WorldUiDraw> worldUi) {
  if (const int most = MaxPictureSize(); width > most || height > most)
    throw std::runtime_error(
        fmt::format("a picture of {} x {} pixels is larger than drawing allows ({} a side)", width, height, most));
  const DisplaySettings& display = DisplaySettings::Of(world);
  if (display.quality && *display.quality != quality) quality = *display.quality, settings = SettingsFor(quality);
  FrameAside aside(scene, final, stats);
  stats = {};
  scene.Ensure(width, height, true, GL_DEPTH_COMPONENT16);
  final.Ensure(width, height, false);
  const FrameLook look = Gather(world);
  // A photo is of the place, not of the player's selection: no outlines (and the last
  // frame's list may name meshes gone since).
  outlined.clear();
  const Camera* const only[] = {&camera};
  DrawCameras(only, look, display, worldUi, world.time());
  Image picture = Read(final);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return picture;
}

void Renderer::ServeShots(World& world) { CameraShots::Of(world).shooter = shooter_; }

}  // namespace engine::render
