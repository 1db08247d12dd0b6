#pragma once
// Canvases are the roots of interface trees. A screen canvas covers the window and scales a
// reference resolution to it; a world canvas is a rectangle in the 3D world (its Element's
// size, in canvas units) that drawing places with the canvas object's transform.

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine::ui {

KORVANI_ENUM(CanvasMode, Screen, World)

class Canvas : public Component {
 public:
  CanvasMode mode = CanvasMode::Screen;
  Vec2 designSize{1920, 1080};
  // 0 scales with the width, 1 with the height, between them a blend of the two (in log
  // space). Landscape layouts from 4:3 to 21:9 keep their heights with 1.
  float matchHeight = 1;
  int drawOrder = 0;             // higher draws later, over lower
  float unitsPerMetre = 100;     // world canvases: canvas units in one metre
  float worldPixelsPerUnit = 1;  // world canvases: drawn pixels per canvas unit
  KORVANI_TYPE(Canvas, Component, mode, designSize, matchHeight, drawOrder, unitsPerMetre, worldPixelsPerUnit)

  // Drawn pixels per canvas unit, as of the last layout.
  float scale() const { return scale_; }
  void SetScale(float s) { scale_ = s; }
  // The screen canvas's scale for a window of that many pixels.
  float ScaleFor(Vec2 screenPixels) const;

 private:
  float scale_ = 1;
};

// Fades and switches off a subtree: alpha multiplies down the tree; a group that is not
// interactable disables the selectables in it; one that does not block leaves the pointer
// to whatever is under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
  KORVANI_TYPE(CanvasGroup, Component, alpha, interactable, blocksPointer)
};

}  // namespace engine::ui
