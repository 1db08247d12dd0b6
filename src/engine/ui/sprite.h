#pragma once
// A picture made of one glyph: an icon of the icon font, by name or code point, or an emoji, in
// a colour. Item icons, notice icons and the interface's pictures are sprites, so they scale to
// any size without an image file.
//
//   asset: Sprite
//   icon: restaurant          # or "U+E56C"
//   color: "#f4b942"
//
//   asset: Sprite
//   emoji: "🍌"               # drawn in its own colours; color then only fades it

#include <string>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"
#include "engine/scene/field_codec.h"

namespace engine::ui {

class Sprite : public Asset {
 public:
  std::string icon;   // an icon name ("home") or code point ("U+E88A"); used when emoji is empty
  std::string emoji;  // one emoji, as text; wins over icon
  Color color;        // the glyph's colour; an emoji keeps its own and takes only the alpha
  KORVANI_TYPE(Sprite, Asset, icon, emoji, color)

  // The text a label lays out for it, and whether that text names icons.
  const std::string& GlyphText() const { return emoji.empty() ? icon : emoji; }
  bool IsIcon() const { return emoji.empty(); }

  // An icon the font does not have, or neither icon nor emoji, is a content fault.
  void CheckContent(const DataNode& fields, Diagnostics& diagnostics) const override;
};

}  // namespace engine::ui
