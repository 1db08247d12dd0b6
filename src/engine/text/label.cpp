#include "engine/text/label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::text {

TextStyle Label::Style(float pixelSize) const {
  TextStyle s;
  s.pixelSize = pixelSize;
  s.rightToLeft = rightToLeft;
  s.wrap = wrap;
  s.lineSpacing = lineSpacing;
  s.align = alignment;
  s.verticalAlign = verticalAlignment;
  s.language = language;
  s.icons = icons;
  return s;
}

std::string Label::CacheKey(Vec2 box, float scale) const {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", text, fontSize, static_cast<int>(alignment),
                     static_cast<int>(verticalAlignment), rightToLeft, wrap, static_cast<int>(overflow), minFontSize,
                     lineSpacing, language, icons, box.x, box.y, scale);
}

namespace {

// Whether a layout fits a box whose sides of 0 or less do not limit it.
bool Fits(const TextLayout& l, Vec2 box, bool wrap) {
  return (box.y <= 0 || l.size.y <= box.y + 0.5f) && (wrap || box.x <= 0 || l.size.x <= box.x + 0.5f);
}

// Byte offsets where a character starts, and the end.
std::vector<std::size_t> Boundaries(const std::string& s) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) out.push_back(i);
  out.push_back(s.size());
  return out;
}

}  // namespace

const TextLayout& Label::Layout(Vec2 box, float scale) {
  std::string key = CacheKey(box, scale);
  if (key == cacheKey_) return layout_;
  cacheKey_ = std::move(key);
  const Vec2 pixels = box * scale;
  // Whole pixel sizes: the atlas keys glyphs by them, and a half-pixel size would blur. The
  // atlas rasterises at most kMaxPixelSize, so larger texts are laid out at that too.
  const float size = std::clamp(std::round(fontSize * scale), 1.f, static_cast<float>(kMaxPixelSize));
  layout_ = LayoutText(text, Style(size), pixels);
  if (Fits(layout_, pixels, wrap)) return layout_;
  switch (overflow) {
    case TextOverflow::Overflow: break;
    case TextOverflow::Shrink: Shrink(pixels, size, scale); break;
    case TextOverflow::Clip: ClipLines(pixels); break;
    case TextOverflow::Ellipsis: Ellipsize(pixels, size); break;
  }
  return layout_;
}

// The largest whole size from the floor up to `size` that fits.
void Label::Shrink(Vec2 pixels, float size, float scale) {
  float low = std::clamp(std::round(minFontSize * scale), 1.f, size), high = size;
  if (low >= high) return;
  TextLayout best = LayoutText(text, Style(low), pixels);
  while (high - low > 1) {
    const float mid = std::floor((low + high) / 2);
    TextLayout l = LayoutText(text, Style(mid), pixels);
    if (Fits(l, pixels, wrap)) low = mid, best = std::move(l);
    else high = mid;
  }
  layout_ = std::move(best);
}

void Label::ClipLines(Vec2 pixels) {
  if (pixels.y <= 0) return;
  std::size_t keep = 0;
  while (keep < layout_.lines.size() &&
         layout_.lines[keep].baseline - layout_.lines[0].baseline + layout_.lineHeight <= pixels.y + 0.5f)
    ++keep;
  std::erase_if(layout_.glyphs, [keep](const PlacedGlyph& g) { return g.line >= static_cast<int>(keep); });
  layout_.lines.resize(keep);
}

// The longest start of the text that fits with an ellipsis after it; at least the ellipsis.
void Label::Ellipsize(Vec2 pixels, float size) {
  static const std::string kEllipsis = "\u2026";
  // A box too low for one line still shows one.
  const Vec2 box{pixels.x, std::max(pixels.y, layout_.lineHeight)};
  const std::vector<std::size_t> cuts = Boundaries(text);
  std::size_t low = 0, high = cuts.size() - 1;  // cuts[low] fits; cuts[high] is the whole text
  TextLayout best = LayoutText(kEllipsis, Style(size), pixels);
  while (high - low > 1) {
    const std::size_t mid = (low + high) / 2;
    std::string head = text.substr(0, cuts[mid]);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    TextLayout l = LayoutText(head + kEllipsis, Style(size), pixels);
    if (Fits(l, box, wrap)) low = mid, best = std::move(l);
    else high = mid;
  }
  layout_ = std::move(best);
}

Vec2 Label::PreferredSize(float width) {
  // Layout asks every frame; the text is shaped again only when something changed.
  std::string key = CacheKey({width, -1}, -1);
  if (key == preferredKey_) return preferred_;
  preferredKey_ = std::move(key);
  TextStyle s = Style(fontSize);
  s.verticalAlign = VerticalAlign::Top;
  preferred_ = LayoutText(text, s, {width > 0 && wrap ? width : 0, 0}).size;
  return preferred_;
}

}  // namespace engine::text
