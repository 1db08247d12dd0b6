#pragma once
// Photos: one camera drawn once into a picture of its own, off the frame. Drawing lives in the
// render folder, and a world runs without it, so the world only holds this service; the
// renderer that draws the world serves the shots (Renderer::ServeShots). Without one, a shot
// ends with a clear error.

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/ui_draw.h"
#include "engine/scene/world.h"

namespace engine::graphics {

class Camera;

// What takes the picture: the renderer.
class CameraShooter {
 public:
  virtual ~CameraShooter() = default;
  // The camera's view alone, width x height pixels, with the world canvases among the meshes
  // and no screen interface over it; rows top first. The frame's own picture and the
  // camera's settings are as before afterwards. Throws when the picture cannot be made.
  virtual Image Shoot(World& world, const Camera& camera, int width, int height,
                      const std::vector<WorldUiDraw>& canvases) = 0;
};

struct CameraShots : WorldService {
  // The renderer's, while it lives; it goes with the renderer, so a world may outlive it.
  std::weak_ptr<CameraShooter> shooter;
  // The world canvases as they stand, from whoever lays out the interface; empty shows none.
  std::function<std::vector<WorldUiDraw>()> canvases;

  // Throws engine::MissingReferenceError when nothing draws this world, and what the shooter
  // throws when it fails. width and height are pixels, above 0.
  Image Take(World& world, const Camera& camera, int width, int height) const;

  // The world's, added on first use.
  static CameraShots& Of(World& world) {
    if (auto* shots = world.GetService<CameraShots>()) return *shots;
    return world.AddService(std::make_unique<CameraShots>());
  }
};

}  // namespace engine::graphics
