/*
 * Drives the widgets with made-up pointer and key input and checks what they report. Most tests
 * build widgets at known canvas positions, send a list of events through Frame and then look at
 * widget state and at what the connected listeners recorded. Events carry a pointer id, so several
 * fingers can be mixed in one frame, and they take effect in the order given. The flick test steps
 * the world instead, because coasting needs time to pass.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widgets.h"
#include "ui/ui_fixture.h"

namespace engine::ui {
namespace {

PointerInput Down(int id, Vec2 p) { return {id, p, PointerPhase::Down}; }
PointerInput Move(int id, Vec2 p) { return {id, p, PointerPhase::Move}; }
PointerInput Up(int id, Vec2 p) { return {id, p, PointerPhase::Up}; }

class PointerTest : public UiFixture {
 protected:
  // The canvas is 1920 x 1080 on a window of the same size: pixels are canvas units.
  Button& MakeButton(const std::string& name, Vec2 topLeft) {
    // Box also gives the object an Image, which the hover test reads the button's tint from.
    Button& b = Box(name, canvas, topLeft, {200, 100}).object().AddComponent<Button>();
    connections.push_back(b.onClick.code.Connect([this, name] { clicks.push_back(name); }));
    return b;
  }
  std::vector<std::string> clicks;
  // Declared after clicks, so the connections are destroyed before the vector their listeners
  // write to, and both go before the world in the base class.
  std::vector<Connection> connections;
};

TEST_F(PointerTest, PressHeldByOneFingerWhileAnotherDragsASlider) {
  Button& button = MakeButton("Jump", {100, 100});
  Slider& slider = Box("Volume", canvas, {600, 100}, {400, 40}).object().AddComponent<Slider>();
  std::vector<float> values;
  Connection c = slider.onChange.code.Connect([&](float v) { values.push_back(v); });
  Frame({Down(1, {150, 150}), Down(2, {700, 120})});
  EXPECT_TRUE(button.pressed());
  // The slider spans x = 600 to 1000, so a press at 700 gives (700 - 600) / 400 = 0.25 straight
  // away, without a drag.
  EXPECT_NEAR(slider.value, 0.25f, 1e-5f);
  Frame({Move(2, {800, 120}), Move(2, {900, 130})});
  EXPECT_NEAR(slider.value, 0.75f, 1e-5f);
  EXPECT_TRUE(button.pressed()) << "the other finger's drag leaves the press alone";
  EXPECT_EQ(button.state(), Selectable::State::Pressed);
  // A position of 2000 would be 3.5 and is clamped to 1. The release at the same point changes
  // nothing, so the list of values below has no fifth entry.
  Frame({Move(2, {2000, 130}), Up(2, {2000, 130})});
  EXPECT_FLOAT_EQ(slider.value, 1);
  EXPECT_TRUE(clicks.empty());
  Frame({Up(1, {160, 160})});
  EXPECT_EQ(clicks, std::vector<std::string>{"Jump"});
  EXPECT_FALSE(button.pressed());
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(PointerTest, AThrowingListenerEndsOnlyItsOwnCall) {
  Button& broken = MakeButton("Broken", {100, 100});
  MakeButton("Fine", {400, 100});
  // Connected after the recording listener from MakeButton, so the click is noted before this one
  // throws.
  Connection c = broken.onClick.code.Connect([] { throw std::runtime_error("listener failed"); });
  // The count may already hold errors from earlier tests, so only the difference is checked.
  const int errors = log::ErrorCount();
  Frame({Down(1, {150, 150}), Down(2, {450, 150}), Up(1, {150, 150}), Up(2, {450, 150})});
  EXPECT_EQ(log::ErrorCount(), errors + 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Broken", "Fine"})) << "the frame's other events went on";
  // The press must end even though a listener threw in the middle of the release.
  EXPECT_FALSE(broken.pressed());
}

// A click needs the press and the release on the same widget; what the finger crosses in between
// does not matter. Shop covers x = 100 to 300 and Bag 400 to 600.
TEST_F(PointerTest, ReleaseOutsideDoesNotClickAndBackInsideDoes) {
  MakeButton("Shop", {100, 100});
  MakeButton("Bag", {400, 100});
  Frame({Down(1, {150, 150}), Move(1, {450, 150}), Up(1, {450, 150})});
  EXPECT_TRUE(clicks.empty()) << "pressed on Shop, released on Bag";
  Frame({Down(1, {150, 150}), Move(1, {1000, 900}), Move(1, {160, 150}), Up(1, {160, 150})});
  EXPECT_EQ(clicks, std::vector<std::string>{"Shop"});
}

TEST_F(PointerTest, AWidgetHiddenOrDisabledWhileHeldIsLetGo) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*takeAway)(Button&);
  };
  const Case cases[] = {
      {"hidden", [](Button& b) { b.object().SetActive(false); }},
      {"not interactable", [](Button& b) { b.interactable = false; }},
      {"group not interactable", [](Button& b) { b.object().AddComponent<CanvasGroup>().interactable = false; }},
  };
  for (const Case& c : cases) {
    clicks.clear();
    Button& b = MakeButton(c.what, {100, 100});
    Frame({Down(1, {150, 150})});
    ASSERT_TRUE(b.pressed()) << c.what;
    c.takeAway(b);
    // A frame without events is enough to let go: the widget may not wait for the finger to move
    // or lift. The release that follows must not count as a click either.
    Frame();
    EXPECT_FALSE(b.pressed()) << c.what;
    Frame({Up(1, {150, 150})});
    EXPECT_TRUE(clicks.empty()) << c.what;
    // The next case puts its button on the same spot, so this one has to be gone by then.
    world.Destroy(b.object());
    world.Step(0.02f);
  }
}

TEST_F(PointerTest, ADragInAListTakesThePressFromTheButtonUnderIt) {
  Element& view = Box("View", canvas, {100, 100}, {300, 300});
  ScrollList& list = view.object().AddComponent<ScrollList>();
  Element& content = Make("Content", view, {0, 0}, {0, 0}, {0, 0}, {300, 1000}, false);
  list.content = &content;
  Button& row = Box("Row", content, {0, 0}, {300, 100}).object().AddComponent<Button>();
  Box("Row2", content, {0, 500}, {300, 100});
  bool clicked = false;
  Connection c = row.onClick.code.Connect([&] { clicked = true; });
  // The finger lands on Row and moves up 150 - 90 = 60 units, which becomes the scroll offset.
  // Once the list takes over the drag, Row loses its press, and the release cannot click it.
  Frame({Down(1, {200, 150}), Move(1, {200, 120}), Move(1, {200, 90})});
  EXPECT_FALSE(row.pressed());
  Frame({Up(1, {200, 90})});
  EXPECT_FALSE(clicked);
  // One more frame lets the layout place the content at its new offset: 100 - 60 = 40.
  Frame();
  EXPECT_FLOAT_EQ(list.offset().y, 60);
  EXPECT_FLOAT_EQ(content.rect().y, 40);
  // Dragged past the end, the list stops at its last row.
  Frame({Down(1, {200, 390}), Move(1, {200, -2000}), Up(1, {200, -2000})});
  Frame();
  // The content is 1000 high and the view 300, so the offset ends at 1000 - 300 = 700.
  EXPECT_FLOAT_EQ(list.offset().y, 700);
  // The wheel scrolls too, and what is scrolled out of the view is not hit.
  Frame({{1, {200, 200}, PointerPhase::Scroll, {0, 2}}});
  Frame();
  // Two notches of the wheel move the list back by 120, which makes 60 units a notch.
  EXPECT_FLOAT_EQ(list.offset().y, 580);
  // Row2 now lies at y = 100 + 500 - 580 = 20 to 120 and would cover this point, but the view
  // starts at 100 and cuts it off.
  EXPECT_FALSE(ui.IsOverUi({200, 50}));
}

TEST_F(PointerTest, AFlickedListCoastsSlowsAndStopsAtItsEnd) {
  Element& view = Box("View", canvas, {100, 100}, {300, 300});
  ScrollList& list = view.object().AddComponent<ScrollList>();
  list.content = &Make("Content", view, {0, 0}, {0, 0}, {0, 0}, {300, 3000}, false);
  // Submit hands over the events and Step brings the 0.02 seconds that the velocity and the
  // coasting are worked out from.
  auto step = [&](std::initializer_list<PointerInput> events) {
    std::vector<PointerInput> v(events);
    ui.Submit(v);
    world.Step(0.02f);
  };
  step({Down(1, {200, 390})});
  for (int i = 1; i <= 5; ++i) step({Move(1, {200, 390.f - 30 * i})});  // 1500 units a second
  const float released = list.offset().y;
  EXPECT_NEAR(released, 150, 0.01f);
  EXPECT_GT(list.velocity().y, 1000);
  step({Up(1, {200, 240})});
  step({});
  const float early = list.offset().y - released;
  // At 1500 units a second a step covers about 30 units before friction, so two steps after the
  // last move clear 20 easily.
  EXPECT_GT(early, 20);
  const float coasting = list.offset().y;
  // A second finger stops the list where it is: the velocity drops to zero without a jump in the
  // offset.
  step({Down(2, {200, 200})});
  EXPECT_EQ(list.velocity().y, 0) << "a finger put on it holds it";
  EXPECT_FLOAT_EQ(list.offset().y, coasting);
  step({Up(2, {200, 200})});
  // Back to the top, so that the second flick is measured from zero: 150 units dragged, then about
  // 1500 / 5 = 300 coasted.
  list.SetOffset({0, 0});
  step({Down(1, {200, 390})});
  for (int i = 1; i <= 5; ++i) step({Move(1, {200, 390.f - 30 * i})});
  step({Up(1, {200, 240})});
  for (int i = 0; i < 200; ++i) step({});
  const float rest = list.offset().y;
  EXPECT_GT(rest, 150 + 150);
  EXPECT_LT(rest, 150 + 400) << "friction 5 takes a 1500/s flick some 300 units";
  step({});
  EXPECT_FLOAT_EQ(list.offset().y, rest) << "and then it stops";
  list.friction = 0;
  step({Down(1, {200, 390}), Move(1, {200, 300})});
  // The last move covers 100 units in one step, some 5000 a second, so the 300 steps below, 6
  // seconds in all, are ample to reach the end at 3000 - 300 = 2700.
  step({Move(1, {200, 200})});
  step({Up(1, {200, 200})});
  for (int i = 0; i < 300; ++i) step({});
  EXPECT_FLOAT_EQ(list.offset().y, 2700) << "without friction it runs to the end and stops there";
  EXPECT_EQ(list.velocity().y, 0);
}

TEST_F(PointerTest, OverUiFollowsDrawingOrderGroupsAndBlocking) {
  Button& low = MakeButton("Low", {100, 100});
  Canvas& top = MakeCanvas("Top", 5);
  Element& cover = Box("Cover", top, {0, 0}, {300, 300});
  // Hit goes by the laid out rectangles, so a layout has to run before the first question.
  ui.Layout();
  EXPECT_EQ(ui.Hit({150, 150}), &cover);
  EXPECT_FALSE(ui.IsOverUi({1000, 1000}));
  auto& group = cover.object().AddComponent<CanvasGroup>();
  // The cover is still drawn on top, but the pointer now passes through it to the button on the
  // lower canvas.
  group.blocksPointer = false;
  EXPECT_EQ(ui.Hit({150, 150}), low.GetComponent<Element>());
  Frame({Down(3, {150, 150})});
  // The capture belongs to the pointer id that pressed and ends with its release.
  EXPECT_TRUE(ui.IsPointerCaptured(3));
  EXPECT_FALSE(ui.IsPointerCaptured(4));
  Frame({Up(3, {150, 150})});
  EXPECT_EQ(clicks, std::vector<std::string>{"Low"});
  EXPECT_FALSE(ui.IsPointerCaptured(3));
}

TEST_F(PointerTest, HoverTintsAndEnterExitReachEveryHandlerOnThePath) {
  Button& b = MakeButton("Play", {100, 100});
  b.hoverColor = {1, 0, 0, 1};
  b.pressedColor = {0, 1, 0, 1};
  Image& img = *b.GetComponent<Image>();
  Frame({Move(0, {150, 150})});
  EXPECT_EQ(img.tint, b.hoverColor);
  Frame({Down(0, {150, 150})});
  EXPECT_EQ(img.tint, b.pressedColor);
  Frame({Up(0, {150, 150}), Move(0, {900, 900})});
  EXPECT_EQ(img.tint, b.normalColor);
  b.interactable = false;
  // No pointer event is needed for the disabled colour; the next frame picks up the flag.
  Frame();
  EXPECT_EQ(img.tint, b.disabledColor);
}

TEST_F(PointerTest, TogglesInAGroupTurnEachOtherOff) {
  ToggleGroup& group = world.CreateObject("Group").AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Toggle& t =
        Box("T" + std::to_string(i), canvas, {100.f + 150 * i, 100}, {100, 100}).object().AddComponent<Toggle>();
    t.group = &group;
    toggles.push_back(&t);
  }
  // The toggles start at x = 100, 250 and 400 and are 100 wide, so the tap lands in the middle:
  // for i = 2 at 150 + 300 = 450.
  auto click = [&](int i) { Frame({Down(0, {150.f + 150 * i, 150}), Up(0, {150.f + 150 * i, 150})}); };
  click(0);
  click(2);
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[2]->isOn);
  EXPECT_EQ(group.ActiveToggle(), toggles[2]);
  click(2);
  EXPECT_TRUE(toggles[2]->isOn) << "the last one on stays on";
  group.allowNoneOn = true;
  click(2);
  EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(PointerTest, AnInputFieldTakesTheKeyboardWhenClicked) {
  Element& e = Box("Name", canvas, {100, 100}, {400, 60});
  InputField& field = e.object().AddComponent<InputField>();
  Element& textBox = Make("Text", e, {0, 0}, {0, 0}, {0, 0}, {400, 60}, false);
  field.textLabel = &textBox.object().AddComponent<text::Label>();
  Element& hint = Make("Hint", e, {0, 0}, {0, 0}, {0, 0}, {400, 60}, false);
  field.placeholder = &hint.object().AddComponent<text::Label>();
  field.maxCharacters = 6;
  std::string submitted;
  Connection c = field.onSubmit.code.Connect([&](std::string s) { submitted = std::move(s); });
  // Nothing has the focus yet, so typed text has to go nowhere.
  ui.TypeText("ignored");
  EXPECT_EQ(field.text, "");
  Frame({Down(0, {150, 120}), Up(0, {150, 120})});
  ASSERT_EQ(ui.focused(), &field);
  EXPECT_TRUE(hint.object().activeSelf()) << "the placeholder shows while the field is empty";
  // Typing takes effect at once, without a frame in between.
  ui.TypeText("B\u00fc");
  EXPECT_FALSE(hint.object().activeSelf());
  ui.PressKey(TextKey::Backspace);  // the two bytes of the ü go together
  ui.TypeText("udi sari");          // cut at six characters
  // "B" and "udi sari" make nine characters, of which the first six stay.
  EXPECT_EQ(field.text, "Budi s");
  ui.PressKey(TextKey::Home);
  // Deleting the first letter leaves five characters, which makes room for the "x" typed at the
  // end.
  ui.PressKey(TextKey::Delete);
  ui.PressKey(TextKey::End);
  ui.TypeText("x");
  EXPECT_EQ(field.text, "udi sx");
  EXPECT_EQ(field.textLabel->text, field.text);
  ui.PressKey(TextKey::Enter);
  EXPECT_EQ(submitted, "udi sx");
  EXPECT_EQ(ui.focused(), nullptr);
}

TEST_F(PointerTest, ADropdownOpensChoosesAndClosesOnAPressOutside) {
  Element& e = Box("Language", canvas, {100, 100}, {300, 70});
  Dropdown& d = e.object().AddComponent<Dropdown>();
  d.options = {"English", "Bahasa Indonesia", "\u4e2d\u6587"};
  d.itemHeight = 50;
  d.caption = &e.object().AddComponent<text::Label>();
  // Sets the start value without a call to onChange, so that chosen holds only what the taps pick.
  d.SetValueWithoutNotify(0);
  std::vector<int> chosen;
  Connection c = d.onChange.code.Connect([&](int v) { chosen.push_back(v); });
  auto tap = [&](Vec2 p) { Frame({Down(0, p), Up(0, p)}); };
  tap({150, 130});
  ASSERT_TRUE(d.isOpen());
  ASSERT_EQ(d.Items().size(), 3u);
  // The rows are made when the dropdown opens and need a frame before their rectangles can be
  // read.
  Frame();
  const auto& third = d.Items()[2]->GetComponent<Element>()->rect();
  EXPECT_FLOAT_EQ(third.y, 170 + 2 * 50) << "rows stack under the dropdown";
  tap({150, third.y + 10});
  EXPECT_FALSE(d.isOpen());
  EXPECT_EQ(d.value, 2);
  EXPECT_EQ(d.caption->text, "\u4e2d\u6587");
  world.Step(0.02f);
  tap({150, 130});
  ASSERT_TRUE(d.isOpen());
  Frame();
  // A press outside closes the list and picks nothing, so chosen still holds the single 2 from
  // before.
  tap({1500, 900});
  EXPECT_FALSE(d.isOpen());
  EXPECT_EQ(chosen, std::vector<int>{2});
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(PointerTest, ImmediateButtonsClickOverTheCanvasesAndLabelsDraw) {
  bool canvasClicked = false;
  Button& under = MakeButton("Under", {0, 0});
  Connection c = under.onClick.code.Connect([&] { canvasClicked = true; });
  const graphics::UiRect rect{50, 50, 200, 80};
  // An immediate button exists only while it is asked for, so each frame repeats the call after
  // its events and learns from the return value whether it was clicked.
  auto frame = [&](std::initializer_list<PointerInput> events) {
    Frame(events);
    const bool clicked = ui.ImmediateButton("debug", rect, "Debug");
    ui.ImmediateLabel({300, 50, 400, 40}, "fps 60");
    graphics::UiDrawList list;
    ui.Draw(list);
    return std::pair{clicked, list};
  };
  // The first frame only makes the button known. The points used lie both in its rectangle and in
  // the canvas button under it, which covers 0 to 200 by 0 to 100.
  frame({});
  EXPECT_TRUE(ui.IsOverUi({60, 60}));
  EXPECT_FALSE(frame({Down(0, {60, 60})}).first);
  const auto [clicked, list] = frame({Up(0, {70, 70})});
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(frame({}).first) << "a click is reported once";
  EXPECT_FALSE(canvasClicked) << "the button over it took the pointer";
  // The last batch is drawn on top, and here it has to come from the system's own atlas.
  EXPECT_EQ(list.batches.back().image, &ui.atlas().image());
}

}  // namespace
}  // namespace engine::ui

#include "engine/ui/pointer_events.h"

namespace engine::ui {
namespace {

TEST_F(PointerTest, EveryEventOfAPadReachesItsListenersInOrder) {
  PointerEvents& pad = Box("Pad", canvas, {0, 600}, {400, 400}).object().AddComponent<PointerEvents>();
  std::vector<std::string> seen;
  Vec2 lastDelta{0};
  Connection c = pad.pointer.Connect([&](PointerEventKind kind, const PointerData& p) {
    // Indexed by the value of PointerEventKind, so the names must stay in the order of that enum.
    static const char* names[] = {"enter", "exit", "down", "up", "click", "begin", "drag", "end", "scroll"};
    seen.emplace_back(names[static_cast<int>(kind)]);
    if (kind == PointerEventKind::Drag) lastDelta = p.delta;
  });
  int clicks = 0;
  Connection cc = pad.onClick.code.Connect([&] { ++clicks; });
  Frame({Down(7, {100, 700}), Move(7, {130, 700}), Move(7, {150, 690}), Up(7, {150, 690})});
  // The first move of 30 units passes the drag threshold and gives both the begin and a drag.
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end", "exit"}));
  // The delta counts from the previous event, not from the press: 150 - 130 = 20 and 690 - 700 =
  // -10.
  EXPECT_EQ(lastDelta, Vec2(20, -10));
  EXPECT_EQ(clicks, 0) << "a drag is not a tap";
  Frame({Down(7, {100, 700}), Move(7, {105, 700}), Up(7, {105, 700})});
  EXPECT_EQ(clicks, 1) << "a press that moved less than the threshold is";
}

}  // namespace
}  // namespace engine::ui
