/*
 * Turns a window size into pixels per canvas unit; at matchHeight 0.5, ratios 2 and 0.5 give 1.
 */
#include "engine/ui/canvas.h"

#include <cmath>

namespace engine::ui {

float Canvas::ScaleFor(Vec2 screen) const {
  if (designSize.x <= 0 || designSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float w = std::log2(screen.x / designSize.x), h = std::log2(screen.y / designSize.y);
  return std::exp2(w + (h - w) * matchHeight);
}

}  // namespace engine::ui
