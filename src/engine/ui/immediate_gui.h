#pragma once
// Immediate-mode buttons and labels, for overlays and test panels: a component asks for them
// in its OnImmediateGui moment, anew every frame, and Button answers true on the frame a click ends.
// Rects are window pixels, origin top left, y down. What a pass asked for is drawn over the
// frame, after the screen canvases, in the order it was asked for: a later button lies on top.
//
// A press that lands on a button (the left mouse button or a finger) belongs to it: neither the
// world's canvases nor the game's keys and touches hear of it, nor of its release. A button is
// known from one pass to the next by its rect and by how many buttons of the same rect came
// before it in the pass, so a caption may change while it is held.

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/ui_draw.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/layout.h"

namespace engine::ui {

using Rect = graphics::UiRect;

// How a button or a label looks; a record that content can write.
struct GuiStyle {
  float fontSize = 20;  // the em, in window pixels
  Color textColor{1, 1, 1, 1};
  // A button's face at rest, with the pointer over it, and held down. Labels have no face.
  Color background{0.14f, 0.12f, 0.1f, 0.85f};
  Color hoverBackground{0.26f, 0.22f, 0.17f, 0.9f};
  Color pressedBackground{0.45f, 0.33f, 0.18f, 0.95f};
  text::TextAlign align = text::TextAlign::Center;
  text::VerticalAlign verticalAlign = text::VerticalAlign::Middle;
  float padding = 6;     // window pixels between the rect's edges and the text, on every side
  bool wordWrap = true;  // off: lines break only at "\n"
  KORVANI_RECORD(GuiStyle, fontSize, textColor, background, hoverBackground, pressedBackground, align, verticalAlign,
                 padding, wordWrap)
};

// One thing a pass asked for, as it will be drawn.
struct GuiItem {
  Rect rect;
  std::string text;
  GuiStyle style;
  bool button = false;
  int sameRectBefore = 0;   // buttons of the same rect earlier in the pass
  text::TextLayout layout;  // in the padded box, pixels from its top left
};

class ImmediateGui : public WorldService, public PointerClaimer {
 public:
  // The world's, added on first use; it takes the input's presses from then on.
  static ImmediateGui& Of(World& world);
  explicit ImmediateGui(World& world);

  bool Button(Rect pixels, std::string_view text, const GuiStyle& style);
  // "\n" breaks a line; with wordWrap, long lines also break at the rect's width.
  void Label(Rect pixels, std::string_view text, const GuiStyle& style);

  // The window in pixels, as the host last told it; 1920 x 1080 before it has.
  int screenWidth() const;
  int screenHeight() const;

  // Whether a button of the last finished pass lies under a window point.
  bool IsOverButton(Vec2 pixel) const;
  // The last finished pass, in the order it was asked for.
  const std::vector<GuiItem>& items() const { return last_; }

  // Appends the last pass's buttons and labels to a window-pixel draw list.
  void Draw(graphics::UiDrawList& out);
  text::GlyphAtlas& atlas() { return atlas_; }

  // Frame hooks.
  void GuiBegin(World&) override;
  void GuiEnd(World&) override;
  void Unloaded(World&) override;

  // Pointer claims, from the input.
  bool ClaimPress(int pointer, Vec2 at) override;
  void ClaimedMove(int pointer, Vec2 at) override;
  void ClaimedRelease(int pointer, Vec2 at, bool cancelled) override;
  void MouseMoved(Vec2 at) override;

 private:
  struct Key {
    Rect rect;
    int sameRectBefore = 0;
  };
  struct Press {
    int pointer = 0;
    Key button;
    Vec2 at{0};
  };
  const GuiItem* TopButtonAt(Vec2 pixel) const;
  GuiItem& Add(Rect pixels, std::string_view text, const GuiStyle& style, bool button);
  Color FaceOf(const GuiItem& item) const;

  World& world_;
  std::vector<GuiItem> pass_;  // being asked for
  std::vector<GuiItem> last_;  // the last finished pass: drawn, and what presses hit
  std::vector<Press> presses_;
  std::vector<Key> clicks_;  // ended this frame, waiting for their button to ask
  Vec2 mouse_{0};
  bool mouseSeen_ = false;
  text::GlyphAtlas atlas_;
};

// The same rect, to the bit: a button keeps its identity only while it stays put.
bool SameRect(const Rect& a, const Rect& b);
bool Contains(const Rect& r, Vec2 p);

}  // namespace engine::ui
