/*
 * Turns anchors, pivot and offsets into a rectangle: the anchored span grows by size, then is laid
 * around the pivot point.
 */
#include "engine/ui/element.h"

namespace engine::ui {

void Element::PlaceIn(const graphics::UiRect& p) {
  const Vec2 a0{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  const Vec2 a1{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  const Vec2 span = a1 - a0 + size;
  const Vec2 pivotAt = a0 + (a1 - a0) * pivot + position;
  rect_ = {pivotAt.x - pivot.x * span.x, pivotAt.y - pivot.y * span.y, span.x, span.y};
}

}  // namespace engine::ui
