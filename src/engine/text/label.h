#pragma once
// A text on a scene object. The interface places it in its rectangle and draws it; the label
// lays itself out there, at the pixel size it is seen at, and keeps the result until a field,
// the box or the scale changes.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/layout.h"

namespace engine::text {

class Label : public Component {
 public:
  std::string text;
  float fontSize = 32;  // canvas units (reference pixels)
  Color color;
  TextAlign alignment = TextAlign::Start;
  VerticalAlign verticalAlignment = VerticalAlign::Top;
  bool rightToLeft = false;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float minFontSize = 12;  // canvas units; the floor of Shrink
  float lineSpacing = 1;
  std::string language;           // "zh", "ar", ...; empty: the default rules
  bool icons = false;             // text names icons ("home") or code points ("U+E88A")
  Color shadowColor{0, 0, 0, 0};  // drawn under the text when its alpha is above 0
  Vec2 shadowOffset{2, 2};        // canvas units, y down
  KORVANI_TYPE(Label, Component, text, fontSize, color, alignment, verticalAlignment, rightToLeft, wrap, overflow,
               minFontSize, lineSpacing, language, icons, shadowColor, shadowOffset)

  // The layout in a box of canvas units drawn at `scale` pixels a unit; positions in pixels
  // from the box's top left.
  const TextLayout& Layout(Vec2 box, float scale);
  // In canvas units: the text's size unwrapped, or wrapped at `width` when it is above 0.
  Vec2 PreferredSize(float width = 0);

 private:
  TextStyle Style(float pixelSize) const;
  void Shrink(Vec2 pixels, float size, float scale);
  void ClipLines(Vec2 pixels);
  void Ellipsize(Vec2 pixels, float size);
  std::string CacheKey(Vec2 box, float scale) const;

  std::string cacheKey_;
  TextLayout layout_;
  std::string preferredKey_;
  Vec2 preferred_{0};
};

}  // namespace engine::text
