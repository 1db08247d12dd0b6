/*
 * Rasterise walks the batches and their triangles in list order, so later ones land over earlier
 * ones, and returns a Raster that tests read through At. For each covered pixel the vertex colours
 * are interpolated, multiplied by the batch's image if there is one, and blended into what the
 * pixel already holds.
 */
#pragma once
// A tiny software rasteriser of the interface's draw list, for tests that look at pixels
// without a GPU: pixel centres inside a triangle are covered, images are sampled nearest, and
// colours blend over by alpha.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/ui_draw.h"

namespace testsupport {

struct Raster {
  int width = 0, height = 0;
  std::vector<engine::Color> pixels;  // rows top first; starts transparent black
  // No bounds check: x must be in 0 to width - 1 and y in 0 to height - 1.
  engine::Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline Raster Rasterise(const engine::graphics::UiDrawList& list, int width, int height) {
  using engine::Color;
  using engine::Vec2;
  Raster r{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0})};
  for (const auto& batch : list.batches) {
    // Indices left over after the last full triple are ignored: a count of 7 draws two triangles.
    for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
      const auto& a = list.vertices[list.indices[i]];
      const auto& b = list.vertices[list.indices[i + 1]];
      const auto& c = list.vertices[list.indices[i + 2]];
      // Twice the signed area; its sign follows the winding. Near zero the triangle is skipped, as
      // the weights below divide by it.
      const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (b.position.y - a.position.y) * (c.position.x - a.position.x);
      if (std::abs(area) < 1e-9f) continue;
      // The bounding box is cut to the image, so a triangle wholly outside gives an empty range
      // and draws nothing.
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
      const int x1 =
          std::min(width - 1, static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
      const int y1 =
          std::min(height - 1, static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const Vec2 p{x + 0.5f, y + 0.5f};
          // The right and bottom sides are exclusive: a clip at x 10 with width 5 keeps columns 10
          // to 14.
          if (batch.clipped && (p.x < batch.clip.x || p.y < batch.clip.y || p.x >= batch.clip.x + batch.clip.width ||
                                p.y >= batch.clip.y + batch.clip.height))
            continue;
          auto edge = [](Vec2 u, Vec2 v, Vec2 q) { return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x); };
          // Dividing by the signed area cancels the winding, so both orders are drawn. With a
          // (0,0), b (4,0), c (0,4) the area is 16, and the centre (0.5,0.5) gets weights 0.75,
          // 0.125 and 0.125.
          const float wa = edge(b.position, c.position, p) / area, wb = edge(c.position, a.position, p) / area;
          const float wc = 1 - wa - wb;
          if (wa < 0 || wb < 0 || wc < 0) continue;
          Color col{a.color.r * wa + b.color.r * wb + c.color.r * wc, a.color.g * wa + b.color.g * wb + c.color.g * wc,
                    a.color.b * wa + b.color.b * wb + c.color.b * wc, a.color.a * wa + b.color.a * wb + c.color.a * wc};
          const Vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
          if (const auto* img = batch.image; img && uv.x >= 0) {  // below 0: a plain vertex
            // The clamp matters at the far edge: with width 4, u = 1 gives column 4, which is
            // pulled back to 3.
            const int sx = std::clamp(static_cast<int>(uv.x * img->width), 0, img->width - 1);
            const int sy = std::clamp(static_cast<int>(uv.y * img->height), 0, img->height - 1);
            const auto* s = &img->rgba[(static_cast<std::size_t>(sy) * img->width + sx) * 4];
            col = {col.r * s[0] / 255.f, col.g * s[1] / 255.f, col.b * s[2] / 255.f, col.a * s[3] / 255.f};
          }
          Color& d = r.pixels[static_cast<std::size_t>(y) * width + x];
          // What is stored is already multiplied by alpha: white at alpha 0.5 over an empty pixel
          // leaves 0.5 in all four channels, and a second such layer 0.75.
          d = {col.r * col.a + d.r * (1 - col.a), col.g * col.a + d.g * (1 - col.a), col.b * col.a + d.b * (1 - col.a),
               col.a + d.a * (1 - col.a)};
        }
    }
  }
  return r;
}

}  // namespace testsupport
