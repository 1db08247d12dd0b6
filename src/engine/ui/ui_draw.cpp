// Drawing half of the interface system: the canvases' trees, in order, into draw lists.

#include <algorithm>
#include <cmath>

#include "engine/text/label.h"
#include "engine/ui/draw_builder.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

graphics::UiRect ToPixels(const graphics::UiRect& r, float scale) {
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

// Rectangles that do not overlap give a width or height of 0, not a negative one: x 0 to 10
// against x 20 to 30 gives x0 = 20, x1 = 10 and width 0.
graphics::UiRect Intersect(const graphics::UiRect& a, const graphics::UiRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

// Draws an object before its children, so children lie over their parent and later siblings over
// earlier ones. Alpha multiplies on the way down: groups of 0.5 and 0.5 leave 0.25. An inactive
// object or an alpha of 0 drops the whole subtree, while an object without an Element only passes
// the walk on to its children.
void UiSystem::DrawTree(SceneObject& object, float alpha, float scale, DrawBuilder& builder) {
  if (!object.activeInHierarchy()) return;
  if (auto* g = object.GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
  if (alpha <= 0) return;
  Element* e = object.GetComponent<Element>();
  const auto saved = builder.clip();
  if (e) {
    const graphics::UiRect px = ToPixels(e->rect(), scale);
    // With a sprite the image is drawn as a glyph alone; its corner radius and shadow apply only
    // to the plain shape below.
    if (const Image* img = object.GetComponent<Image>(); img && img->enabled() && img->sprite) {
      DrawSprite(*img->sprite, px, Faded(Times(img->color, img->tint), alpha), builder);
    } else if (img && img->enabled()) {
      const float radius = img->cornerRadius * scale;
      if (img->shadowColor.a > 0) {
        graphics::UiRect shadow = px;
        shadow.x += img->shadowOffset.x * scale;
        shadow.y += img->shadowOffset.y * scale;
        builder.Shape(*img, shadow, Faded(img->shadowColor, alpha), radius);
      }
      builder.Shape(*img, px, Faded(Times(img->color, img->tint), alpha), radius);
    }
    if (auto* label = object.GetComponent<text::Label>(); label && label->enabled()) {
      const text::TextLayout& layout = label->Layout(e->rectSize(), scale);
      const auto quads = atlas_.Quads(layout);
      // Glyph quads are relative to the label's top left corner in pixels, so one layout serves
      // both the shadow and the text.
      auto glyphs = [&](Vec2 at, Color tint, bool shadow) {
        for (const text::GlyphQuad& q : quads) {
          // Colour glyphs keep their own colours, except in a shadow.
          const Color c = q.color && !shadow ? Color{1, 1, 1, tint.a} : tint;
          builder.Quad(&atlas_.image(), {at.x + q.rect.x, at.y + q.rect.y, q.rect.width, q.rect.height}, q.uv,
                       Faded(c, alpha));
        }
      };
      if (label->shadowColor.a > 0) glyphs(Vec2{px.x, px.y} + label->shadowOffset * scale, label->shadowColor, true);
      glyphs({px.x, px.y}, label->color, false);
      // The caret belongs to the label of the focused field only, and reuses the layout just drawn
      // so that it lines up with the glyphs.
      InputField* field = focus_.get();
      if (field && field->textLabel.get() == label && field->focused()) {
        // Blinks twice a second, on real time so a paused game still shows it.
        if (std::fmod(world_.realtimeSinceStartup(), 1.0) < 0.5) {
          const float x = text::CaretX(layout, field->caret(), label->rightToLeft);
          // The caret starts 0.9 of the text size above the first baseline and is 1.1 tall: at 20
          // pixels with the baseline at 18 it runs from 0 to 22. Text without lines puts it at the
          // label's top.
          const float top = layout.lines.empty() ? 0 : layout.lines[0].baseline - layout.pixelSize * 0.9f;
          builder.Quad(nullptr, {px.x + x, px.y + top, std::max(1.f, scale * 2), layout.pixelSize * 1.1f}, {0, 0, 1, 1},
                       Faded(field->caretColor, alpha));
        }
      }
    }
    // Set after the list's own image and label, so it cuts only the children. Intersecting with
    // the outer clip keeps a nested list from drawing outside the list around it.
    if (const auto* s = object.GetComponent<ScrollList>(); s && s->enabled() && s->clip)
      builder.SetClip(saved ? Intersect(*saved, px) : px);
  }
  for (Transform* t : object.transform().children()) DrawTree(t->object(), alpha, scale, builder);
  // Siblings drawn next must not inherit this object's clip.
  builder.SetClip(saved);
}

// As large as the shorter side allows and centred by its inked box, whatever the font's line
// metrics; the glyph is rasterised at the size it is drawn.
void UiSystem::DrawSprite(const Sprite& sprite, const graphics::UiRect& px, Color tint, DrawBuilder& builder) {
  const float side = std::min(px.width, px.height);
  if (side < 1) return;
  text::TextStyle style;
  style.wrap = false;
  style.icons = sprite.IsIcon();
  // Lays the glyph out at a whole pixel size, without a box or wrapping; the result is placed
  // later from its ink.
  const auto layout = [&](float size) {
    style.pixelSize = std::round(size);
    return atlas_.Quads(text::LayoutText(sprite.GlyphText(), style, {0, 0}));
  };
  const auto bounds = [](const std::vector<text::GlyphQuad>& quads) {
    graphics::UiRect b{0, 0, 0, 0};
    if (quads.empty()) return b;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const text::GlyphQuad& q : quads) {
      x0 = std::min(x0, q.rect.x), y0 = std::min(y0, q.rect.y);
      x1 = std::max(x1, q.rect.x + q.rect.width), y1 = std::max(y1, q.rect.y + q.rect.height);
    }
    return graphics::UiRect{x0, y0, x1 - x0, y1 - y0};
  };
  auto quads = layout(side);
  graphics::UiRect ink = bounds(quads);
  // Ink can be larger than the nominal text size. If side is 40 and the ink is 50 wide, the second
  // layout uses 40 * 40 / 50 = 32, which brings the ink to about 40. Smaller ink is left as it is.
  if (const float widest = std::max(ink.width, ink.height); widest > side) {
    quads = layout(side * side / widest);
    ink = bounds(quads);
  }
  // Subtracting ink.x cancels the glyph's own offset. For a box at 100, 40 wide, and ink at 2, 30
  // wide, dx is 100 + 5 - 2 = 103, so the ink starts at 105 with 5 free on both sides.
  const float dx = px.x + (px.width - ink.width) / 2 - ink.x, dy = px.y + (px.height - ink.height) / 2 - ink.y;
  const Color color = Times(sprite.color, tint);
  for (const text::GlyphQuad& q : quads)
    builder.Quad(&atlas_.image(), {q.rect.x + dx, q.rect.y + dy, q.rect.width, q.rect.height}, q.uv,
                 q.color ? Color{1, 1, 1, color.a} : color);
}

void UiSystem::DrawImmediate(DrawBuilder& builder) {
  // Item rectangles are already in window pixels, so no canvas scale applies; items appear in the
  // order they were asked for.
  for (const ImmediateItem& item : immediate_) {
    if (item.button) {
      const bool held =
          std::any_of(immediatePress_.begin(), immediatePress_.end(), [&](auto& p) { return p.second == item.id; });
      builder.Quad(nullptr, item.rect, {0, 0, 1, 1},
                   held ? Color{0.3f, 0.3f, 0.3f, 0.9f} : Color{0.15f, 0.15f, 0.15f, 0.8f});
    }
    text::TextStyle style;
    style.pixelSize = std::round(item.pixelSize);
    style.wrap = false;
    style.align = item.button ? text::TextAlign::Center : text::TextAlign::Start;
    style.verticalAlign = item.button ? text::VerticalAlign::Middle : text::VerticalAlign::Top;
    const auto quads = atlas_.Quads(text::LayoutText(item.text, style, {item.rect.width, item.rect.height}));
    for (const text::GlyphQuad& q : quads)
      builder.Quad(&atlas_.image(), {item.rect.x + q.rect.x, item.rect.y + q.rect.y, q.rect.width, q.rect.height}, q.uv,
                   q.color ? Color{1, 1, 1, item.color.a} : item.color);
  }
}

void UiSystem::Draw(graphics::UiDrawList& out) {
  // An atlas that starts over halfway through leaves the earlier texts' uvs stale: draw again,
  // now that every glyph of the frame is in.
  for (int pass = 0; pass < 2; ++pass) {
    // An unchanged count means no uv went stale and one pass is enough. Clearing the list in each
    // pass drops what the first one drew.
    const int resets = atlas_.resets();
    out.Clear();
    DrawBuilder builder(out);
    for (Canvas* c : Canvases(CanvasMode::Screen)) DrawTree(c->object(), 1, c->scale(), builder);
    DrawImmediate(builder);
    if (atlas_.resets() == resets) break;
  }
  // Stays outside the loop: it appends to the finished list once, after the canvases and immediate
  // items.
  if (auto* gui = world_.GetService<ImmediateGui>()) gui->Draw(out);
}

std::vector<WorldCanvasDraw> UiSystem::DrawWorld() {
  std::vector<WorldCanvasDraw> out;
  for (Canvas* c : Canvases(CanvasMode::World)) {
    // Each world canvas gets its own draw list, in its own pixels, with the matrix that carries
    // them into the world. The reference holds only until the next emplace_back, so it must not
    // outlive this iteration.
    WorldCanvasDraw& d = out.emplace_back();
    d.canvas = c;
    d.pixelsToWorld = PixelsToWorld(*c);
    if (const Element* root = c->GetComponent<Element>()) d.pixelSize = root->size * c->worldPixelsPerUnit;
    DrawBuilder builder(d.drawList);
    DrawTree(c->object(), 1, c->scale(), builder);
  }
  return out;
}

}  // namespace engine::ui
