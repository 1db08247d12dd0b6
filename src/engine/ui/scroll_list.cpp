#include "engine/ui/scroll_list.h"

#include <algorithm>

namespace engine::ui {

void ScrollList::Move(Vec2 by) {
  if (!horizontal) by.x = 0;
  if (!vertical) by.y = 0;
  offset_ += by;
}

void ScrollList::Clamp(Vec2 view, Vec2 content) {
  const Vec2 most = glm::max(content - view, Vec2(0));
  offset_ = glm::clamp(offset_, Vec2(0), most);
}

}  // namespace engine::ui
