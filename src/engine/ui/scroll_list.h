#pragma once
// A viewport onto a larger content element, moved by dragging and by the wheel, and clipped
// to the viewport's rectangle.

#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class ScrollList : public Component, public PointerHandler {
 public:
  Ref<Element> content;  // a child of this object
  bool horizontal = false;
  bool vertical = true;
  bool clip = true;
  float wheelStep = 60;  // canvas units per wheel step
  KORVANI_TYPE(ScrollList, Component, content, horizontal, vertical, clip, wheelStep)

  // How far the content is moved, canvas units, 0 at the top left; kept within the content.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }
  // Clamps the offset to what the content and viewport allow; layout calls it.
  void Clamp(Vec2 viewSize, Vec2 contentSize);

  bool WantsDrag() const override { return true; }
  bool WantsScroll() const override { return true; }
  void OnBeginDrag(const PointerData&) override {}
  void OnDrag(const PointerData& p) override { Move(-p.delta); }
  void OnScroll(const PointerData& p) override { Move(Vec2{-p.scroll.x, -p.scroll.y} * wheelStep); }

 private:
  void Move(Vec2 by);
  Vec2 offset_{0};
};

}  // namespace engine::ui
