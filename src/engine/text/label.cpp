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

const TextLayout& Label::Layout(Vec2 box, float scale) {
  std::string key = CacheKey(box, scale);
  if (key == cacheKey_) return layout_;
  cacheKey_ = std::move(key);
  const Vec2 pixels = box * scale;
  // Whole pixel sizes: the atlas keys glyphs by them, and a half-pixel size would blur. The
  // atlas rasterises at most kMaxPixelSize, so larger texts are laid out at that too.
  float size = std::clamp(std::round(fontSize * scale), 1.f, static_cast<float>(kMaxPixelSize));
  layout_ = LayoutText(text, Style(size), pixels);
  if (overflow == TextOverflow::Shrink) {
    auto fits = [&](const TextLayout& l) { return l.size.y <= pixels.y && (wrap || l.size.x <= pixels.x); };
    float low = std::max(1.f, std::round(minFontSize * scale)), high = size;
    if (!fits(layout_) && low < high) {
      TextLayout best = LayoutText(text, Style(low), pixels);
      while (high - low > 1) {
        const float mid = std::floor((low + high) / 2);
        TextLayout l = LayoutText(text, Style(mid), pixels);
        if (fits(l)) low = mid, best = std::move(l);
        else high = mid;
      }
      layout_ = std::move(best);
    }
  } else if (overflow == TextOverflow::Clip && pixels.y > 0) {
    std::size_t keep = 0;
    while (keep < layout_.lines.size() &&
           layout_.lines[keep].baseline - layout_.lines[0].baseline + layout_.lineHeight <= pixels.y + 0.5f)
      ++keep;
    std::erase_if(layout_.glyphs, [keep](const PlacedGlyph& g) { return g.line >= static_cast<int>(keep); });
    layout_.lines.resize(keep);
  }
  return layout_;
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
