#pragma once
// The interface's own layout tree, on the scene objects: an Element is a rectangle placed in
// its parent's by anchors, a pivot and offsets. Canvas units are reference pixels, origin top
// left, y down. Anchors and pivot run 0 to 1 over the parent and over the element itself.
//
//   anchorMin == anchorMax: a fixed `size`, its pivot `position` away from the anchor point.
//   anchorMin != anchorMax: the element stretches with the parent; `size` is added to the
//   anchored span (negative insets it), `position` moves it.

#include "engine/graphics/ui_draw.h"
#include "engine/scene/component.h"

namespace engine::ui {

class Canvas;

class Element : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0};  // canvas units from the anchor point to the pivot
  Vec2 size{100};    // canvas units, added to the anchored span
  KORVANI_TYPE(Element, Component, anchorMin, anchorMax, pivot, position, size)

  // Where the last layout put it, in canvas units from the canvas's top left.
  const graphics::UiRect& rect() const { return rect_; }
  Vec2 rectSize() const { return {rect_.width, rect_.height}; }
  bool Contains(Vec2 canvasPoint) const {
    return canvasPoint.x >= rect_.x && canvasPoint.y >= rect_.y && canvasPoint.x < rect_.x + rect_.width &&
           canvasPoint.y < rect_.y + rect_.height;
  }
  // Places it in a parent's rectangle by its own anchors, pivot and offsets.
  void PlaceIn(const graphics::UiRect& parent);
  // Places it at a rectangle chosen by a layout group.
  void SetRect(const graphics::UiRect& r) { rect_ = r; }
  // Fills the whole parent.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    size = {0, 0};
    position = {0, 0};
  }

 private:
  graphics::UiRect rect_;
};

}  // namespace engine::ui
