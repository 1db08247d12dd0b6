#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void ScrollList::Move(Vec2 by) {
  if (!horizontal) by.x = 0;
  if (!vertical) by.y = 0;
  offset_ += by;
}

void ScrollList::Clamp(Vec2 view, Vec2 content) {
  const Vec2 most = glm::max(content - view, Vec2(0));
  const Vec2 clamped = glm::clamp(offset_, Vec2(0), most);
  // An end stops a coast on that axis.
  for (int a = 0; a < 2; ++a)
    if (clamped[a] != offset_[a]) velocity_[a] = 0;
  offset_ = clamped;
}

void ScrollList::Step(float seconds) {
  if (seconds <= 0) return;
  if (dragging_) {
    // Smoothed over a few frames, so one uneven frame does not make the flick.
    velocity_ = velocity_ * 0.5f + (frameMove_ / seconds) * 0.5f;
  } else if (coasts && glm::length(velocity_) > 1) {
    Move(velocity_ * seconds);
    velocity_ *= std::exp(-std::max(0.f, friction) * seconds);
  } else {
    velocity_ = {0, 0};
  }
  frameMove_ = {0, 0};
}

}  // namespace engine::ui
