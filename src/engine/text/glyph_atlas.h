#pragma once
// Glyphs rasterised at the pixel size they are drawn at, packed on shelves into one RGBA
// image: white with coverage in alpha for outline glyphs, full colour for emoji. Keyed by
// face, glyph and whole pixel size. A full atlas grows taller, and past its largest height
// starts over; either way it starts empty (every glyph is rasterised again on demand), bumping the image's version.

#include <cstdint>
#include <unordered_map>

#include "engine/graphics/ui_draw.h"
#include "engine/text/fonts.h"
#include "engine/text/layout.h"

namespace engine::text {

struct AtlasGlyph {
  graphics::UiRect uv;  // in the image, 0 to 1
  Vec2 offset{0};       // the bitmap's top left from the pen, pixels (y down)
  Vec2 size{0};         // pixels; 0 for blank glyphs such as spaces
  bool color = false;   // carries its own colours: tint only its alpha
};

// One glyph's quad, ready for a draw list, in pixels from the text box's top left.
struct GlyphQuad {
  graphics::UiRect rect;
  graphics::UiRect uv;
  bool color = false;
};

class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 4096;

  GlyphAtlas();
  const AtlasGlyph& Get(FontFace face, std::uint32_t glyph, int pixelSize);
  const graphics::Image& image() const { return image_; }
  std::size_t glyphCount() const { return glyphs_.size(); }
  // How often it started over; uvs taken before a reset are stale.
  int resets() const { return resets_; }
  // The quads of a laid-out text, rasterising what is missing.
  std::vector<GlyphQuad> Quads(const TextLayout& layout);

 private:
  AtlasGlyph Rasterise(FontFace face, std::uint32_t glyph, int pixelSize);
  bool Reserve(int w, int h, int& x, int& y);
  void Reset(int height);

  graphics::Image image_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int resets_ = 0;
};

}  // namespace engine::text
