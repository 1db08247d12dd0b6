/*
 * Checks that a picture can be taken, then passes the request and the current canvases to the
 * registered shooter.
 */
#include "engine/graphics/camera_shot.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/errors.h"
#include "engine/graphics/components.h"

namespace engine::graphics {

Image CameraShots::Take(World& world, const Camera& camera, int width, int height) const {
  // Held until the call returns, so the shooter cannot be destroyed between the check and Shoot.
  const std::shared_ptr<CameraShooter> drawing = shooter.lock();
  if (!drawing)
    throw MissingReferenceError(
        fmt::format("no picture of {} can be taken: nothing draws this world", camera.object().name()));
  if (width <= 0 || height <= 0)
    throw std::invalid_argument(fmt::format("a picture of {} x {} pixels cannot be taken", width, height));
  return drawing->Shoot(world, camera, width, height, canvases ? canvases() : std::vector<WorldUiDraw>{});
}

}  // namespace engine::graphics
