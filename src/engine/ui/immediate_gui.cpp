/*
 * Runs buttons and labels that exist only as a list rebuilt each pass. Between GuiBegin and
 * GuiEnd, Button and Label append to pass_; GuiEnd moves it to last_, which is what pointers hit
 * and Draw shows. A claimed press is matched to its button by rect and count; a release inside
 * that rect leaves an entry in clicks_, and the matching Button call in the next pass takes it and
 * returns true. Clicks nobody took are dropped at GuiEnd.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/display_settings.h"
#include "engine/ui/draw_builder.h"

namespace engine::ui {

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Left and top edges are inside, right and bottom outside, so of two buttons side by side only one
// takes a point on the shared edge.
bool Contains(const Rect& r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

ImmediateGui& ImmediateGui::Of(World& world) {
  if (auto* gui = world.GetService<ImmediateGui>()) return *gui;
  return world.AddService(std::make_unique<ImmediateGui>(world));
}

ImmediateGui::ImmediateGui(World& world) : world_(world) { Input::Of(world).SetPointerClaimer(this); }

int ImmediateGui::screenWidth() const {
  const Vec2 size = graphics::DisplaySettings::Of(world_).screenSize;
  return size.x > 0 ? static_cast<int>(size.x) : 1920;
}

int ImmediateGui::screenHeight() const {
  const Vec2 size = graphics::DisplaySettings::Of(world_).screenSize;
  return size.y > 0 ? static_cast<int>(size.y) : 1080;
}

// --- the pass ---------------------------------------------------------------------------------

void ImmediateGui::GuiBegin(World&) { pass_.clear(); }

void ImmediateGui::GuiEnd(World&) {
  last_ = std::move(pass_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  pass_.clear();
  clicks_.clear();
  // A press whose button went away is dropped; it can click nothing now.
  std::erase_if(presses_, [this](const Press& p) {
    return std::none_of(last_.begin(), last_.end(), [&](const GuiItem& i) {
      return i.button && i.sameRectBefore == p.button.sameRectBefore && SameRect(i.rect, p.button.rect);
    });
  });
}

void ImmediateGui::Unloaded(World&) {
  pass_.clear();
  last_.clear();
  presses_.clear();
  clicks_.clear();
}

GuiItem& ImmediateGui::Add(Rect pixels, std::string_view text, const GuiStyle& style, bool button) {
  GuiItem& item = pass_.emplace_back();
  item.rect = pixels;
  item.text = std::string(text);
  item.style = style;
  item.button = button;
  // The new item is already last in pass_, so the count stops one short of it: a third button at
  // one rect gets 2.
  if (button)
    item.sameRectBefore = static_cast<int>(std::count_if(
        pass_.begin(), pass_.end() - 1, [&](const GuiItem& i) { return i.button && SameRect(i.rect, pixels); }));
  text::TextStyle t;
  t.pixelSize = std::clamp(std::round(style.fontSize), 1.0f, static_cast<float>(text::kMaxPixelSize));
  t.wrap = style.wordWrap;
  t.align = style.align;
  t.verticalAlign = style.verticalAlign;
  const float pad = std::max(style.padding, 0.0f);
  // The box is kept at least a pixel each way: a rect 10 wide with padding 6 would otherwise give
  // -2.
  item.layout =
      text::LayoutText(text, t, {std::max(pixels.width - 2 * pad, 1.0f), std::max(pixels.height - 2 * pad, 1.0f)});
  return item;
}

bool ImmediateGui::Button(Rect pixels, std::string_view text, const GuiStyle& style) {
  const GuiItem& item = Add(pixels, text, style, true);
  auto click = std::find_if(clicks_.begin(), clicks_.end(), [&](const Key& k) {
    return k.sameRectBefore == item.sameRectBefore && SameRect(k.rect, pixels);
  });
  if (click == clicks_.end()) return false;
  clicks_.erase(click);
  return true;
}

void ImmediateGui::Label(Rect pixels, std::string_view text, const GuiStyle& style) { Add(pixels, text, style, false); }

// --- pointers ---------------------------------------------------------------------------------

const GuiItem* ImmediateGui::TopButtonAt(Vec2 pixel) const {
  // Searched from the back because later items are drawn on top.
  for (auto it = last_.rbegin(); it != last_.rend(); ++it)
    if (it->button && Contains(it->rect, pixel)) return &*it;
  return nullptr;
}

bool ImmediateGui::IsOverButton(Vec2 pixel) const { return TopButtonAt(pixel) != nullptr; }

bool ImmediateGui::ClaimPress(int pointer, Vec2 at) {
  const GuiItem* hit = TopButtonAt(at);
  if (!hit) return false;
  // Keeps at most one press per pointer, so a move or release finds the right one.
  std::erase_if(presses_, [&](const Press& p) { return p.pointer == pointer; });
  presses_.push_back({pointer, {hit->rect, hit->sameRectBefore}, at});
  return true;
}

void ImmediateGui::ClaimedMove(int pointer, Vec2 at) {
  for (Press& p : presses_)
    if (p.pointer == pointer) p.at = at;
}

void ImmediateGui::ClaimedRelease(int pointer, Vec2 at, bool cancelled) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == pointer; });
  if (it == presses_.end()) return;
  // Sliding off the button before letting go, or a cancelled release, makes no click.
  if (!cancelled && Contains(it->button.rect, at)) clicks_.push_back(it->button);
  presses_.erase(it);
}

void ImmediateGui::MouseMoved(Vec2 at) {
  mouse_ = at;
  mouseSeen_ = true;
}

// --- drawing ----------------------------------------------------------------------------------

Color ImmediateGui::FaceOf(const GuiItem& item) const {
  const auto on = [&](const Press& p) {
    return p.button.sameRectBefore == item.sameRectBefore && SameRect(p.button.rect, item.rect);
  };
  // A held button shows its pressed face only while the pointer is still over it; with a press in
  // progress anywhere, nothing shows hover.
  const bool held =
      std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return on(p) && Contains(item.rect, p.at); });
  if (held) return item.style.pressedBackground;
  // Compares addresses, so item must be an element of last_, as it is when Draw calls.
  if (presses_.empty() && mouseSeen_ && TopButtonAt(mouse_) == &item) return item.style.hoverBackground;
  return item.style.background;
}

void ImmediateGui::Draw(graphics::UiDrawList& out) {
  // The second round cuts the list back to these sizes before appending again.
  const std::size_t vertices = out.vertices.size(), indices = out.indices.size(), batches = out.batches.size();
  // An atlas that starts over halfway leaves the earlier captions' uvs stale: draw again, now
  // that every glyph of the pass is in.
  for (int pass = 0; pass < 2; ++pass) {
    const int resets = atlas_.resets();
    out.vertices.resize(vertices);
    out.indices.resize(indices);
    out.batches.resize(batches);
    DrawBuilder builder(out);
    for (const GuiItem& item : last_) {
      if (item.button) builder.Quad(nullptr, item.rect, {0, 0, 1, 1}, FaceOf(item));
      const float pad = std::max(item.style.padding, 0.0f);
      const Vec2 at{item.rect.x + pad, item.rect.y + pad};
      builder.SetClip(item.rect);
      for (const text::GlyphQuad& q : atlas_.Quads(item.layout)) {
        // Glyphs with colours of their own are tinted white, taking just the alpha from the text
        // colour.
        const Color c = q.color ? Color{1, 1, 1, item.style.textColor.a} : item.style.textColor;
        builder.Quad(&atlas_.image(), {at.x + q.rect.x, at.y + q.rect.y, q.rect.width, q.rect.height}, q.uv, c);
      }
      builder.SetClip(std::nullopt);
    }
    // No reset in this round means every uv handed out still holds.
    if (atlas_.resets() == resets) break;
  }
}

}  // namespace engine::ui
