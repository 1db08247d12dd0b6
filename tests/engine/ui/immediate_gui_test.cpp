// Immediate-mode buttons and labels, played through the input as a player would: the mouse
// and fingers go in, clicks come out of Button, and the game below never sees the press.

#include "engine/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "support/input_driver.h"
#include "support/ui_raster.h"
#include "ui/ui_fixture.h"

namespace engine::ui {
namespace {

// Asks for its buttons every pass and counts each one's clicks; also notes the moments it saw.
class Overlay : public Component {
  KORVANI_TYPE(Overlay, Component)
 public:
  struct Asked {  // a button as the overlay asks for it
    Rect rect;
    std::string caption;
  };
  std::vector<Asked> buttons;
  std::vector<int> clicks;
  std::string labelText;
  Rect labelRect{};
  GuiStyle style;
  std::vector<std::string> moments;

 protected:
  void OnLateUpdate() override { moments.emplace_back("late"); }
  void OnImmediateGui() override {
    moments.emplace_back("gui");
    ImmediateGui& gui = ImmediateGui::Of(world());
    clicks.resize(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (gui.Button(buttons[i].rect, buttons[i].caption, style)) ++clicks[i];
    if (!labelText.empty()) gui.Label(labelRect, labelText, style);
  }
};

class ImmediateGuiTest : public ::testing::Test {
 protected:
  ImmediateGuiTest() : driver(world), overlay(world.CreateObject("Overlay").AddComponent<Overlay>()) {
    driver.Frames(1);
  }
  // Puts the mouse at a window point (the driver moves it by deltas from its last place).
  void MouseTo(Vec2 p) {
    driver.MoveMouse(p - mouse);
    mouse = p;
  }
  void Click(Vec2 p) {
    MouseTo(p);
    driver.Press(KeyCode::Mouse0);
    driver.Frames(1);
    driver.Release(KeyCode::Mouse0);
    driver.Frames(1);
  }
  ImmediateGui& gui() { return ImmediateGui::Of(world); }

  World world;
  testinput::Driver driver;
  Overlay& overlay;
  Vec2 mouse{0};
};

TEST_F(ImmediateGuiTest, AClickByMouseOrFingerReturnsTrueOnceAndTheGameNeverSeesThePress) {
  overlay.buttons = {{{100, 100, 200, 50}, "Toggle"}};
  driver.Frames(1);
  MouseTo({150, 120});
  driver.Press(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 0) << "a press alone is no click";
  EXPECT_FALSE(driver.input().GetMouseButton(0)) << "the button took the press from the game";
  driver.Release(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 1);
  EXPECT_FALSE(driver.input().GetMouseButtonUp(0));
  driver.Frames(5);
  EXPECT_EQ(overlay.clicks[0], 1) << "reported on the one frame only";

  driver.FingerDown(4, {290, 140});
  driver.Frames(1);
  EXPECT_TRUE(driver.input().touches().empty()) << "nor is the finger a touch of the game's";
  driver.FingerUp(4, {280, 130});
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 2);

  // Beside the button the press is the game's, as ever.
  MouseTo({400, 400});
  driver.Press(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_TRUE(driver.input().GetMouseButtonDown(0));
  driver.Release(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 2);
}

TEST_F(ImmediateGuiTest, APressThatSlidesOffOrIsCancelledDoesNotClick) {
  overlay.buttons = {{{100, 100, 200, 50}, "Toggle"}};
  driver.Frames(1);
  MouseTo({150, 120});
  driver.Press(KeyCode::Mouse0);
  driver.Frames(1);
  MouseTo({150, 300});
  driver.Frames(1);
  driver.Release(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 0);
  EXPECT_FALSE(driver.input().GetMouseButtonUp(0)) << "its release stays the button's too";

  // Slid off and back on before letting go: a click.
  MouseTo({150, 120});
  driver.Press(KeyCode::Mouse0);
  driver.Frames(1);
  MouseTo({150, 300});
  driver.Frames(1);
  MouseTo({160, 130});
  driver.Release(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 1);

  // Pressed on a spot with no button, released on one: no click either.
  MouseTo({150, 300});
  driver.Press(KeyCode::Mouse0);
  driver.Frames(1);
  MouseTo({150, 120});
  driver.Release(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 1);

  driver.FingerDown(2, {150, 120});
  driver.Frames(1);
  driver.LoseFocus();
  driver.FingerUp(2, {150, 120});
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 1) << "a press taken away by a lost focus clicks nothing";
}

TEST_F(ImmediateGuiTest, StackedButtonsGiveTheClickToTheOneOnTop) {
  // Row two overlaps row one by 20 pixels; the third lies exactly over the second.
  overlay.buttons = {{{0, 0, 200, 50}, "One"}, {{0, 30, 200, 50}, "Two"}, {{0, 30, 200, 50}, "Three"}};
  driver.Frames(1);
  struct Case {
    Vec2 at;
    std::vector<int> clicks;
  };
  const Case cases[] = {
      {{100, 10}, {1, 0, 0}},  // row one alone
      {{100, 40}, {1, 0, 1}},  // the overlap: the last asked for is on top
      {{100, 70}, {1, 0, 2}},  // rows two and three share a rect: three is on top
  };
  for (const Case& c : cases) {
    Click(c.at);
    EXPECT_EQ(overlay.clicks, c.clicks) << "at " << c.at.x << ", " << c.at.y;
  }
}

TEST_F(ImmediateGuiTest, AButtonHeldWhileItsCaptionChangesStillClicks) {
  overlay.buttons = {{{0, 0, 200, 50}, "Disable Obj Placer"}};
  driver.Frames(1);
  MouseTo({50, 20});
  driver.Press(KeyCode::Mouse0);
  driver.Frames(1);
  overlay.buttons[0].caption = "Enable Obj Placer";
  driver.Frames(1);
  driver.Release(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_EQ(overlay.clicks[0], 1);
}

TEST_F(ImmediateGuiTest, TheMomentComesAfterLateUpdateAndOnlyForEnabledComponents) {
  overlay.moments.clear();
  driver.Frames(1);
  EXPECT_EQ(overlay.moments, (std::vector<std::string>{"late", "gui"}));
  overlay.buttons = {{{0, 0, 200, 50}, "Hide"}};
  driver.Frames(1);
  EXPECT_TRUE(gui().IsOverButton({10, 10}));
  overlay.SetEnabled(false);
  overlay.moments.clear();
  driver.Frames(1);
  EXPECT_TRUE(overlay.moments.empty());
  EXPECT_FALSE(gui().IsOverButton({10, 10})) << "what is not asked for again is gone";
  MouseTo({10, 10});
  driver.Press(KeyCode::Mouse0);
  driver.Frames(1);
  EXPECT_TRUE(driver.input().GetMouseButtonDown(0)) << "and the game gets the press back";
}

TEST_F(ImmediateGuiTest, ALabelBreaksAtLineFeedsAndWrapsOnlyWhenAskedTo) {
  overlay.labelRect = {1720, 930, 200, 150};
  overlay.labelText = "Open Build Menu: E\nCollapse Menu: Q\nPlace: Mouse 0\nRotare: Mouse 1\nHide Buttons: H";
  overlay.style.align = text::TextAlign::Left;
  overlay.style.verticalAlign = text::VerticalAlign::Top;
  driver.Frames(1);
  ASSERT_EQ(gui().items().size(), 1u);
  const GuiItem& label = gui().items()[0];
  EXPECT_FALSE(label.button);
  ASSERT_EQ(label.layout.lines.size(), 5u);
  const auto line = [&](int i) {
    const text::TextLine& l = label.layout.lines[i];
    return label.text.substr(l.firstByte, l.endByte - l.firstByte);
  };
  EXPECT_EQ(line(0), "Open Build Menu: E");
  EXPECT_EQ(line(4), "Hide Buttons: H");
  for (std::size_t i = 1; i < 5; ++i) EXPECT_GT(label.layout.lines[i].baseline, label.layout.lines[i - 1].baseline);

  overlay.labelText = "a caption far too long for a narrow box";
  overlay.labelRect = {0, 0, 120, 200};
  driver.Frames(1);
  EXPECT_GT(gui().items()[0].layout.lines.size(), 2u);
  overlay.style.wordWrap = false;
  driver.Frames(1);
  EXPECT_EQ(gui().items()[0].layout.lines.size(), 1u);
  EXPECT_FALSE(gui().IsOverButton({10, 10})) << "a label takes no presses";
}

// The drawn pass: the face in the style's colour, the caption's ink in the text colour, and
// the pressed look while held.
TEST_F(ImmediateGuiTest, ADrawnPassShowsTheButtonAndItsCaption) {
  overlay.style.background = {0, 0, 1, 1};
  overlay.style.pressedBackground = {0, 1, 0, 1};
  overlay.style.hoverBackground = {1, 1, 0, 1};
  overlay.style.textColor = {1, 0, 0, 1};
  overlay.style.fontSize = 24;
  overlay.buttons = {{{40, 20, 240, 60}, "Toggle Obj Placer"}};
  driver.Frames(1);
  const auto draw = [&] {
    graphics::UiDrawList list;
    gui().Draw(list);
    return testsupport::Rasterise(list, 320, 100);
  };
  const auto count = [](const testsupport::Raster& r, auto pick) {
    int n = 0;
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.width; ++x) n += pick(r.At(x, y)) ? 1 : 0;
    return n;
  };
  const auto red = [](Color c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.4f; };
  testsupport::Raster r = draw();
  EXPECT_NEAR(r.At(45, 25).b, 1, 0.01f) << "the face";
  EXPECT_EQ(r.At(20, 10).a, 0) << "nothing outside the rect";
  const int ink = count(r, red);
  EXPECT_GT(ink, 200) << "the caption is drawn";
  int left = 320, right = 0;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      if (red(r.At(x, y))) left = std::min(left, x), right = std::max(right, x);
  EXPECT_NEAR((left + right) / 2.0, 160, 6) << "centred by default";

  MouseTo({60, 40});
  driver.Frames(1);
  EXPECT_NEAR(draw().At(45, 25).g, 1, 0.01f) << "hovered";
  EXPECT_NEAR(draw().At(45, 25).r, 1, 0.01f);
  driver.Press(KeyCode::Mouse0);
  driver.Frames(1);
  r = draw();
  EXPECT_NEAR(r.At(45, 25).g, 1, 0.01f);
  EXPECT_NEAR(r.At(45, 25).r, 0, 0.01f) << "held";

  // Through the world's interface the pass lies over the screen canvases.
  UiSystem& ui = world.AddService(std::make_unique<UiSystem>(world));
  graphics::UiDrawList all;
  ui.Draw(all);
  EXPECT_EQ(count(testsupport::Rasterise(all, 320, 100), red), count(r, red));
}

// The window hands each press both to the input and to the world's interface, as the host does.
class GuiOverCanvasTest : public UiFixture {};

TEST_F(GuiOverCanvasTest, APressOnAnOverlayButtonIsNotAlsoTheCanvasButtonsBelowIt) {
  Overlay& overlay = world.CreateObject("Overlay").AddComponent<Overlay>();
  overlay.buttons = {{{0, 0, 200, 100}, "Top"}};
  ui::Button& under = Box("Under", canvas, {0, 0}, {400, 200}).object().AddComponent<ui::Button>();
  int canvasClicks = 0;
  Connection c = under.onClick.code.Connect([&] { ++canvasClicks; });
  testinput::Driver driver(world);
  driver.Frames(2);
  const auto tap = [&](Vec2 at) {
    const PointerInput down{1, at, PointerPhase::Down}, up{1, at, PointerPhase::Up};
    driver.FingerDown(1, at);
    ui.Submit({&down, 1});
    driver.Frames(1);
    driver.FingerUp(1, at);
    ui.Submit({&up, 1});
    driver.Frames(1);
  };
  tap({50, 50});
  EXPECT_EQ(overlay.clicks[0], 1);
  EXPECT_EQ(canvasClicks, 0);
  EXPECT_TRUE(ui.IsOverUi({50, 50}));
  tap({300, 150});
  EXPECT_EQ(overlay.clicks[0], 1);
  EXPECT_EQ(canvasClicks, 1) << "beside the overlay the canvas has its presses";
}

}  // namespace
}  // namespace engine::ui
