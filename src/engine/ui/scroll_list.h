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
  bool coasts = true;    // goes on moving after a flick, slowing down
  float friction = 5;    // 1/s: how fast a flick slows; the speed falls by e each 1/friction s
  KORVANI_TYPE(ScrollList, Component, content, horizontal, vertical, clip, wheelStep, coasts, friction)

  // How far the content is moved, canvas units, 0 at the top left; kept within the content.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }
  // Clamps the offset to what the content and viewport allow; layout calls it.
  void Clamp(Vec2 viewSize, Vec2 contentSize);
  // Once a frame, with the frame's real seconds: measures a drag's speed, or coasts after one.
  void Step(float seconds);
  Vec2 velocity() const { return velocity_; }  // canvas units a second
  void Stop() { velocity_ = {0, 0}; }

  bool WantsDrag() const override { return true; }
  bool WantsScroll() const override { return true; }
  void OnBeginDrag(const PointerData&) override { dragging_ = true, velocity_ = {0, 0}; }
  void OnDrag(const PointerData& p) override {
    Move(-p.delta);
    frameMove_ -= p.delta;
  }
  void OnEndDrag(const PointerData&) override { dragging_ = false; }
  void OnScroll(const PointerData& p) override { Move(Vec2{-p.scroll.x, -p.scroll.y} * wheelStep); }

 private:
  void Move(Vec2 by);
  Vec2 offset_{0};
  Vec2 velocity_{0};
  Vec2 frameMove_{0};  // dragged this frame
  bool dragging_ = false;
};

}  // namespace engine::ui
