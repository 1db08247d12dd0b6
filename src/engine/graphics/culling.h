#pragma once
// Frustum culling: the six planes of a view-projection matrix, and whether a box may be seen.

#include <array>

#include "engine/base/maths.h"
#include "engine/graphics/model.h"

namespace engine::graphics {

class Frustum {
 public:
  // From a matrix that maps world space to GL clip space (depth -1 to 1).
  explicit Frustum(const Mat4& viewProjection);
  // False only when the box lies wholly outside one plane; a box near a corner may pass.
  bool MayContain(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;  // inside where dot(xyz, p) + w >= 0
};

}  // namespace engine::graphics
