#pragma once
// Paragraph layout: fallback across the fonts, shaping (Arabic joins), the paragraph's
// direction with digits and Latin words inside kept in reading order, and line breaks (between
// Chinese characters, at word boundaries elsewhere). Everything is in drawn pixels, so glyphs
// are rasterised at the size they are seen at.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/field_codec.h"
#include "engine/text/fonts.h"

namespace engine::text {

// Start and End follow the paragraph's direction; Left, Center and Right do not.
KORVANI_ENUM(TextAlign, Start, End, Left, Center, Right)
KORVANI_ENUM(VerticalAlign, Top, Middle, Bottom)
// Overflow draws every line; Clip drops lines that end below the box; Shrink lowers the size
// (down to a minimum) until the text fits the box; Ellipsis ends the text that fits with "…".
KORVANI_ENUM(TextOverflow, Overflow, Clip, Shrink, Ellipsis)

// The largest em that glyphs are rasterised at, in pixels.
inline constexpr int kMaxPixelSize = 512;

struct TextStyle {
  float pixelSize = 32;      // the em, in drawn pixels
  bool rightToLeft = false;  // the paragraph's direction
  bool wrap = true;
  float lineSpacing = 1;  // times the font's own line height
  TextAlign align = TextAlign::Start;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  std::string language;  // "zh", "ar", ...: line-break rules and shaping language
  bool icons = false;    // the text names icons: "home search", or code points "U+E88A"
};

struct PlacedGlyph {
  FontFace face = FontFace::Sans;
  std::uint32_t glyph = 0;
  Vec2 pen{0};  // the glyph's origin on its baseline, pixels from the box's top left
  float advance = 0;
  std::uint32_t byteOffset = 0;  // where its cluster starts in the text
  int line = 0;
  bool rightToLeft = false;  // read right to left (its run's direction)
};

struct TextLine {
  std::uint32_t firstByte = 0, endByte = 0;  // the line's text, trailing spaces left out
  float left = 0;                            // pixels from the box's left edge
  float width = 0;                           // without trailing spaces
  float baseline = 0;                        // pixels from the box's top
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // in visual order, line by line, left to right
  std::vector<TextLine> lines;
  Vec2 size{0};  // the widest line, and the height of all lines
  float pixelSize = 0;
  float lineHeight = 0;
};

// Lays text out in a box of `box` pixels. A width of 0 or less, or wrap off, breaks lines only
// at line feeds; a height of 0 or less aligns as if the box were as tall as the text.
TextLayout LayoutText(std::string_view utf8, const TextStyle& style, Vec2 box);

// Where a caret before the character at `byte` stands on the first line, in pixels from the
// box's left: after the character before it in its own direction, or at the line's start.
float CaretX(const TextLayout& layout, std::size_t byte, bool rightToLeft);

// The glyph of an icon by name ("home") or code point ("U+E88A"); 0 when the font has none.
std::uint32_t IconGlyph(std::string_view nameOrCodePoint);

}  // namespace engine::text
