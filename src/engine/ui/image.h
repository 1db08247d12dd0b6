#pragma once
// A picture or a plain-coloured panel on an Element: rounded corners, a drop shadow, and fill
// for gauges and timers. With a sprite it shows the sprite's glyph instead of the panel, as
// large as fits its rectangle and centred there, in the sprite's colour times its own.

#include "engine/graphics/ui_draw.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

// Horizontal fills from the left (fillFromEnd: the right), Vertical from the bottom (the top),
// Radial clockwise from twelve o'clock (anticlockwise).
KORVANI_ENUM(FillMethod, None, Horizontal, Vertical, Radial)

class Image : public Component {
 public:
  Color color;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;  // 0 to 1
  bool fillFromEnd = false;
  float cornerRadius = 0;         // canvas units; clamped to half the shorter side
  Color shadowColor{0, 0, 0, 0};  // a shadow is drawn when its alpha is above 0
  Vec2 shadowOffset{4, 4};        // canvas units, y down
  bool takesPointer = true;       // takes pointer hits
  bool preserveAspect = false;    // a picture keeps its proportions, centred in the rectangle
  AssetRef<Sprite> sprite;        // none: the panel (or texture)
  KORVANI_TYPE(Image, Component, color, fill, fillAmount, fillFromEnd, cornerRadius, shadowColor, shadowOffset,
               takesPointer, preserveAspect, sprite)

  // The picture, set by code; none draws plain colour. It must outlive its use in a draw list.
  const graphics::Image* texture = nullptr;
  // A selectable's colour state, multiplied in; not content.
  Color tint;
};

}  // namespace engine::ui
