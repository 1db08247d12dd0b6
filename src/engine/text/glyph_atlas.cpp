/*
 * Turns glyphs into pixels of one shared image, and text layouts into quads that point at them.
 * Get looks in the cache first; on a miss Rasterise has FreeType draw the glyph, Reserve finds
 * room on a shelf, and the pixels are copied in. Reset discards image, cache and shelves together,
 * and a Get that misses can set it off. Quads therefore compares the reset count before and after
 * its loop.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/text/fonts_internal.h"

namespace engine::text {

namespace {
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding into neighbours

// Face in the top 8 bits, size in the next 24, glyph in the low 32: face 1 at size 32 gives
// 0x01000020 above the glyph.
std::uint64_t Key(FontFace face, std::uint32_t glyph, int size) {
  return (static_cast<std::uint64_t>(face) << 56) | (static_cast<std::uint64_t>(size & 0xFFFFFF) << 32) | glyph;
}
}  // namespace

GlyphAtlas::GlyphAtlas() { Reset(1024); }

void GlyphAtlas::Reset(int height) {
  image_.width = kWidth;
  image_.height = height;
  image_.rgba.assign(static_cast<std::size_t>(kWidth) * height * 4, 0);
  ++image_.version;
  ++resets_;
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
  if (w > kWidth || h > kMaxHeight) return false;
  // A full row closes the shelf and the next starts below its tallest glyph: 1000 used plus 30
  // wanted passes 1024, so it wraps.
  if (shelfX_ + w > kWidth) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (shelfY_ + h > image_.height) {
    if (image_.height * 2 > kMaxHeight) return false;
    // The uvs of a taller image differ, so growing starts empty and glyphs come back on demand.
    Reset(image_.height * 2);
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

const AtlasGlyph& GlyphAtlas::Get(FontFace face, std::uint32_t glyph, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::uint64_t key = Key(face, glyph, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Rasterise may clear the map, so the entry goes in only afterwards. A glyph that failed is
  // stored blank too, and is not tried again until a reset. The returned reference lives until the
  // next reset.
  AtlasGlyph made = Rasterise(face, glyph, pixelSize);
  return glyphs_.emplace(key, made).first->second;
}

AtlasGlyph GlyphAtlas::Rasterise(FontFace face, std::uint32_t glyph, int pixelSize) {
  const OpenFace& f = Fonts::Shared().impl().Face(face);
  AtlasGlyph out;
  float scale = 1;
  if (f.scalable) {
    FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Glyph(f.ft, glyph, FT_LOAD_DEFAULT) || FT_Render_Glyph(f.ft->glyph, FT_RENDER_MODE_NORMAL)) return out;
  } else {
    // A bitmap colour face has one strike; the bitmap is scaled to the asked size.
    if (FT_Load_Glyph(f.ft, glyph, FT_LOAD_COLOR)) return out;
    const float strike = f.ft->size->metrics.y_ppem ? static_cast<float>(f.ft->size->metrics.y_ppem) : 109.f;
    scale = static_cast<float>(pixelSize) / strike;
  }
  const FT_Bitmap& bm = f.ft->glyph->bitmap;
  if (bm.width == 0 || bm.rows == 0) return out;
  const int w = std::max(1, static_cast<int>(std::lround(bm.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(bm.rows * scale)));
  int x = 0, y = 0;
  // The padding is reserved but left out of the uvs, so neighbours stay a transparent pixel apart.
  if (!Reserve(w + kPadding, h + kPadding, x, y)) {
    Reset(512);
    if (!Reserve(w + kPadding, h + kPadding, x, y)) return out;
  }
  const bool color = bm.pixel_mode == FT_PIXEL_MODE_BGRA;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      // Nearest sampling: at scale 0.5, column 3 reads source column 6.
      const int sx = std::min(static_cast<int>(bm.width) - 1, static_cast<int>(col / scale));
      const int sy = std::min(static_cast<int>(bm.rows) - 1, static_cast<int>(row / scale));
      const std::uint8_t* src =
          &bm.buffer[static_cast<std::ptrdiff_t>(sy) * bm.pitch + static_cast<std::ptrdiff_t>(sx) * (color ? 4 : 1)];
      std::uint8_t* dst = &image_.rgba[(static_cast<std::size_t>(y + row) * image_.width + x + col) * 4];
      if (color) {
        // Premultiplied BGRA to straight RGBA.
        const std::uint8_t a = src[3];
        // A colour of 64 at alpha 128 becomes 64 * 255 / 128 = 127; alpha 0 would divide by zero,
        // so it gives 0.
        auto un = [a](std::uint8_t c) {
          return a ? static_cast<std::uint8_t>(std::min(255, c * 255 / a)) : std::uint8_t(0);
        };
        dst[0] = un(src[2]), dst[1] = un(src[1]), dst[2] = un(src[0]), dst[3] = a;
      } else {
        dst[0] = dst[1] = dst[2] = 255;
        dst[3] = src[0];
      }
    }
  ++image_.version;
  const auto W = static_cast<float>(image_.width), H = static_cast<float>(image_.height);
  out.uv = {x / W, y / H, w / W, h / H};
  // FreeType measures bitmap_top upward from the baseline, and y runs down here, hence the minus.
  out.offset = {f.ft->glyph->bitmap_left * scale, -f.ft->glyph->bitmap_top * scale};
  out.size = {static_cast<float>(w), static_cast<float>(h)};
  out.color = color;
  return out;
}

std::vector<GlyphQuad> GlyphAtlas::Quads(const TextLayout& layout) {
  const int size = static_cast<int>(std::lround(layout.pixelSize));
  std::vector<GlyphQuad> quads;
  quads.reserve(layout.glyphs.size());
  for (int pass = 0; pass < 2; ++pass) {
    const int resets = resets_;
    quads.clear();
    for (const PlacedGlyph& g : layout.glyphs) {
      // `a` is used up before the next Get, which might clear the map it points into.
      const AtlasGlyph& a = Get(g.face, g.glyph, size);
      if (a.size.x <= 0) continue;
      quads.push_back(
          {{std::round(g.pen.x + a.offset.x), std::round(g.pen.y + a.offset.y), a.size.x, a.size.y}, a.uv, a.color});
    }
    // A reset in the middle invalidates the uvs taken before it: take them all again.
    if (resets == resets_) break;
  }
  return quads;
}

}  // namespace engine::text
