/*
 * Builds the vertices, indices and batches that draw interface shapes. Shape chooses between Quad,
 * RoundedRect and RadialFill; the last two make a ring of points and hand it to Fan. Quad and Fan
 * call Begin, which picks the batch and returns the first new vertex's index, then append their
 * geometry and raise that batch's indexCount. A batch is one unbroken stretch of the shared index
 * list, so nothing else may be appended in between.
 */
#include "engine/ui/draw_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {
// Steps in a quarter circle, 11.25 degrees each.
constexpr int kCornerSegments = 8;
// Steps in a full turn; a quarter fill takes 16 of them.
constexpr int kRadialSegments = 64;

// A batch has one clip for all its triangles, so the rectangles must match exactly.
bool SameClip(const graphics::UiBatch& b, const std::optional<graphics::UiRect>& clip) {
  if (b.clipped != clip.has_value()) return false;
  return !clip ||
         (b.clip.x == clip->x && b.clip.y == clip->y && b.clip.width == clip->width && b.clip.height == clip->height);
}

// The middle of r gives 0.5, 0.5; a side without length gives 0 in place of a division by zero.
Vec2 UvOf(Vec2 p, const graphics::UiRect& r) {
  return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0};
}
}  // namespace

// Plain colour joins the batch before it, and a picture joins a plain batch, since plain
// vertices carry no texture coordinates (kPlain) and draw the same from any picture: a panel
// and its lettering are one draw, not two.
std::uint32_t DrawBuilder::Begin(const graphics::Image* image, std::size_t, std::size_t) {
  // Only the newest batch can be joined, since adding to an older one would change what is drawn
  // over what.
  graphics::UiBatch* last = out_.batches.empty() ? nullptr : &out_.batches.back();
  if (last && SameClip(*last, clip_) && (!image || !last->image || last->image == image)) {
    if (image) last->image = image;
  } else {
    graphics::UiBatch b;
    b.image = image;
    b.firstIndex = static_cast<std::uint32_t>(out_.indices.size());
    b.clipped = clip_.has_value();
    if (clip_) b.clip = *clip_;
    out_.batches.push_back(b);
  }
  return static_cast<std::uint32_t>(out_.vertices.size());
}

void DrawBuilder::Quad(const graphics::Image* image, const graphics::UiRect& r, const graphics::UiRect& uv,
                       Color color) {
  // Returns before Begin, so an empty or invisible shape leaves no batch behind.
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  const std::uint32_t v = Begin(image, 4, 6);
  const auto at = [&](float u, float w) { return image ? Vec2{u, w} : graphics::kPlain; };
  out_.vertices.push_back({{r.x, r.y}, at(uv.x, uv.y), color});
  out_.vertices.push_back({{r.x + r.width, r.y}, at(uv.x + uv.width, uv.y), color});
  out_.vertices.push_back({{r.x + r.width, r.y + r.height}, at(uv.x + uv.width, uv.y + uv.height), color});
  out_.vertices.push_back({{r.x, r.y + r.height}, at(uv.x, uv.y + uv.height), color});
  // Corners go clockwise from the top left, and the two triangles share the diagonal from 0 to 2.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out_.indices.push_back(v + i);
  out_.batches.back().indexCount += 6;
}

void DrawBuilder::Fan(const graphics::Image* image, Vec2 centre, const std::vector<Vec2>& ring,
                      const graphics::UiRect& rect, Color color, bool closed) {
  if (ring.size() < 2 || color.a <= 0) return;
  const std::uint32_t v = Begin(image, ring.size() + 1, ring.size() * 3);
  out_.vertices.push_back({centre, image ? UvOf(centre, rect) : graphics::kPlain, color});
  for (Vec2 p : ring) out_.vertices.push_back({p, image ? UvOf(p, rect) : graphics::kPlain, color});
  const auto n = static_cast<std::uint32_t>(ring.size());
  // Five points make five triangles when closed and four when open.
  const std::uint32_t edges = closed ? n : n - 1;
  for (std::uint32_t i = 0; i < edges; ++i) {
    out_.indices.push_back(v);
    out_.indices.push_back(v + 1 + i);
    out_.indices.push_back(v + 1 + (i + 1) % n);
  }
  out_.batches.back().indexCount += edges * 3;
}

// A convex outline fanned from the centre: each corner is a quarter circle.
void DrawBuilder::RoundedRect(const graphics::Image* image, const graphics::UiRect& r, float radius, Color color) {
  // Half the shorter side at most, or the corners would overlap: at 100 by 40, a radius of 30
  // becomes 20.
  radius = std::min({radius, r.width / 2, r.height / 2});
  const Vec2 corners[4] = {{r.x + r.width - radius, r.y + radius},
                           {r.x + r.width - radius, r.y + r.height - radius},
                           {r.x + radius, r.y + r.height - radius},
                           {r.x + radius, r.y + radius}};
  std::vector<Vec2> ring;
  // Both ends of each arc are included, 36 points in all; the straight sides are the edges between
  // one arc and the next.
  for (int c = 0; c < 4; ++c)
    for (int s = 0; s <= kCornerSegments; ++s) {
      // Angles in screen space (y down): top-right corner sweeps from -90 to 0 degrees.
      const float a = static_cast<float>(std::numbers::pi) / 2 *
                      (static_cast<float>(c) - 1 + static_cast<float>(s) / kCornerSegments);
      ring.push_back(corners[c] + radius * Vec2{std::cos(a), std::sin(a)});
    }
  Fan(image, {r.x + r.width / 2, r.y + r.height / 2}, ring, r, color, true);
}

// The largest rectangle of the picture's proportions inside box, centred; box itself without
// a picture.
graphics::UiRect DrawBuilder::Fitted(const Image& image, const graphics::UiRect& box) {
  if (!image.texture || image.texture->width <= 0 || image.texture->height <= 0 || box.width <= 0 || box.height <= 0)
    return box;
  const float aspect = static_cast<float>(image.texture->width) / static_cast<float>(image.texture->height);
  graphics::UiRect r = box;
  // A 2 to 1 picture in a box of 100 by 100 becomes 100 by 50, then moves down 25.
  if (box.width / box.height > aspect) r.width = box.height * aspect;
  else r.height = box.width / aspect;
  r.x += (box.width - r.width) / 2;
  r.y += (box.height - r.height) / 2;
  return r;
}

// A fan from the centre to points on the rectangle's border, from twelve o'clock round.
void DrawBuilder::RadialFill(const Image& image, const graphics::UiRect& r, Color color) {
  const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
  if (amount <= 0) return;
  const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  const Vec2 half{r.width / 2, r.height / 2};
  const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSegments * amount)));
  std::vector<Vec2> ring;
  for (int i = 0; i <= steps; ++i) {
    const float turn = amount * static_cast<float>(i) / static_cast<float>(steps) * (image.fillFromEnd ? -1.f : 1.f);
    const float a = 2 * static_cast<float>(std::numbers::pi) * turn;
    const Vec2 dir{std::sin(a), -std::cos(a)};  // clockwise on screen, from straight up
    // The distance along dir to the border, whichever side comes first. A ray along an axis does
    // not meet the sides parallel to it, so that distance is made huge and the other one wins.
    const float t = std::min(std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f,
                             std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f);
    ring.push_back(centre + dir * t);
  }
  // A partial fill stays open, or a last triangle would join its end to its start.
  Fan(image.texture, centre, ring, r, color, amount >= 1);
}

void DrawBuilder::Shape(const Image& image, const graphics::UiRect& box, Color color, float radius) {
  const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
  const graphics::UiRect rect = image.preserveAspect ? Fitted(image, box) : box;
  graphics::UiRect r = rect;
  graphics::UiRect uv{0, 0, 1, 1};
  switch (image.fill) {
    case FillMethod::None: break;
    case FillMethod::Horizontal:
      r.width = rect.width * amount;
      uv.width = amount;
      // Rectangle and coordinates shrink together, so the picture is cut and not squeezed: 0.25 of
      // 200 from the end starts at 150, with uv.x at 0.75.
      if (image.fillFromEnd) r.x = rect.x + rect.width - r.width, uv.x = 1 - amount;
      break;
    case FillMethod::Vertical:
      r.height = rect.height * amount;
      uv.height = amount;
      // Screen y runs down, so the fill rises from the bottom unless fillFromEnd is set.
      if (!image.fillFromEnd) r.y = rect.y + rect.height - r.height, uv.y = 1 - amount;
      break;
    case FillMethod::Radial: return RadialFill(image, rect, color);
  }
  // A radius of 0.5 or less is drawn as a plain quad, with 4 vertices in place of 37.
  if (radius > 0.5f) return RoundedRect(image.texture, r, radius, color);
  Quad(image.texture, r, uv, color);
}

}  // namespace engine::ui
