#pragma once
// Draws a world's cameras and the interface with OpenGL ES 3.0. The caller (the host) makes a
// GL context current first and keeps it current while the renderer lives.
//
// A frame: every active camera in order of depth draws into an offscreen picture of its
// target size (the first camera's size, or the window's): the sun's shadow map, the visible
// meshes lit and hazed, then ambient occlusion and colour grading where the frame's
// Environment asks and the quality allows, then the interface on top, and last a scaled copy
// into the window.

#include <memory>
#include <span>

#include "engine/graphics/quality.h"
#include "engine/graphics/ui_draw.h"

namespace engine {
class World;
}

namespace engine::render {

struct FrameStats {
  int width = 0, height = 0;  // the picture's size in pixels
  int cameras = 0;
  int drawn = 0;          // mesh renderers drawn by the cameras
  int culled = 0;         // left out as outside every camera's view
  int shadowCasters = 0;  // drawn into the sun's maps this frame: what moves, and a new settled map's share
  int shadowRedraws = 0;  // 1 when a new settled map took over this frame, drawn now or over the frames before
  int canvases = 0;       // world canvases drawn by the cameras
  int lamps = 0;          // point lights lighting the last camera's view
  long triangles = 0;     // drawn by the cameras, shadows not counted
  int particles = 0;      // drawn by the cameras
  int ribbons = 0;        // trail ribbons and lines drawn by the cameras
};

class Renderer {
 public:
  explicit Renderer(graphics::QualityLevel quality = graphics::QualityLevel::Medium);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void SetQuality(graphics::QualityLevel quality);
  graphics::QualityLevel quality() const;

  // Draws one frame; windowWidth and windowHeight are the drawable's pixels (0 draws the
  // picture only, for off-screen use). ui may be null; worldUi are the world canvases, drawn
  // by every camera among its meshes.
  void DrawFrame(World& world, const graphics::UiDrawList* ui, int windowWidth, int windowHeight,
                 std::span<const graphics::WorldUiDraw> worldUi = {});
  // The last frame's picture, interface included, rows top first.
  graphics::Image ReadPicture() const;
  // Waits until drawing has finished; for timing.
  void Finish() const;
  const FrameStats& stats() const;
  // From now on the world's photos (graphics::CameraShots) are taken by this renderer, until
  // it is gone. Call with the context current, as for drawing; a shot draws at once, inside
  // the world's step.
  void ServeShots(World& world);

 private:
  struct Impl;
  class Shooter;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<Shooter> shooter_;
};

}  // namespace engine::render
