// The touch input values: the touchpad's drags, and the primary and secondary values.

#include "game/nodes/general/touch_input.h"

#include <gtest/gtest.h>

#include "engine/scene/builder.h"
#include "game/core/game_manager.h"
#include "kits/touch/controls.h"
#include "support/data.h"
#include "support/input_driver.h"

namespace {

using engine::Vec2;

// World is declared before the driver and the controls because both are bound to it: members are
// built in order and destroyed in reverse, so the world outlives them.
class Pad : public ::testing::Test {
 protected:
  Pad() {
    world.MakeCurrent();
    auto& object = world.CreateObject("Pad");
    pad = &object.AddComponent<Korvani::Touchpad>();
    pad->rect = {0, 0, 1920, 1080};
  }
  // One finger down, then dragged by dx pixels in the next update.
  void Drag(float dx) {
    // The finger goes down in one update and moves in the next, so the move counts as travel of a
    // drag already begun. The finger stays down afterwards, and a test that wants a new drag lifts
    // it first.
    driver.FingerDown(1, {500, 500});
    driver.Frames();
    driver.FingerMove(1, {500 + dx, 500});
    driver.Frames();
  }
  engine::World world;
  testinput::Driver driver{world};
  touch::Controls& controls = touch::Controls::Of(world);
  Korvani::Touchpad* pad = nullptr;
};

// At the default sensitivity 30 pixels read as 1. The next test sets sensitivity to 2 and gets 1
// from 15 pixels, so travel is multiplied by it.
TEST_F(Pad, ADragOfThirtyPixelsOnAFullHdScreenGivesOne) {
  ASSERT_NE(pad->eventReceiver.get(), nullptr);  // the listener it needs, on its own object
  for (const bool invert : {false, true}) {
    pad->invertHorizontal = invert;
    Drag(30);
    EXPECT_FLOAT_EQ(pad->Value.x, invert ? -1 : 1);
    EXPECT_FLOAT_EQ(pad->Value.y, 0);
    EXPECT_FLOAT_EQ(pad->m_value.x, 1);  // before inversion
    EXPECT_FLOAT_EQ(controls.Axis("Horizontal"), invert ? -1 : 1);
    // Lifting the finger ends this round's drag, so that the second round's FingerDown with the
    // same id starts a new one.
    driver.FingerUp(1, {530, 500});
    driver.Frames();
  }
}

TEST_F(Pad, AFingerAtRestGivesNothingAndLiftingItStopsTheAxes) {
  pad->sensitivity = 2;
  Drag(15);
  EXPECT_FLOAT_EQ(pad->Value.x, 1);
  // A frame without movement brings the value back to 0: it is the travel of one update, not a
  // running total.
  driver.Frames();
  EXPECT_EQ(pad->Value, Vec2(0));
  // Another 15 pixels give the pad a fresh value just before the finger lifts, so the zero below
  // comes from the release and not from the rest tested above.
  driver.FingerMove(1, {530, 500});
  driver.Frames();
  driver.FingerUp(1, {530, 500});
  driver.Frames();
  EXPECT_EQ(pad->Value, Vec2(0));
  EXPECT_FALSE(pad->xAxis.tracked());
  EXPECT_FALSE(pad->yAxis.tracked());
  EXPECT_EQ(controls.Axis("Horizontal"), 0);
}

// A pad under the stick counts only the fingers that went down on it, not one that holds the
// stick and moves over it, even when that finger went down first.
TEST_F(Pad, OnlyTheFingersThatWentDownOnThePadCount) {
  auto& stick = world.CreateObject("Stick").AddComponent<touch::Joystick>();
  // The point (200, 700) is the middle of the stick and also lies on the pad, which covers the
  // whole screen.
  stick.rect = {0, 500, 400, 400};
  stick.order = 1;
  driver.FingerDown(1, {200, 700});
  driver.Frames();
  driver.FingerMove(1, {260, 700});
  driver.Frames();
  EXPECT_GT(controls.Axis("Horizontal"), 0.3f) << "the stick's";
  EXPECT_EQ(pad->Value, Vec2(0));
  driver.FingerDown(2, {1000, 300});
  driver.Frames();
  // Both fingers move in the same update. Finger 1 travels -60 pixels, worth -2, and finger 2
  // travels 30, worth 1. Counting both would give -1, and taking the first finger down would give
  // -2.
  driver.FingerMove(1, {200, 700});
  driver.FingerMove(2, {1030, 300});
  driver.Frames();
  EXPECT_FLOAT_EQ(pad->Value.x, 1) << "finger 2's 30 pixels, not finger 1's 60 back";
}

class Greedy : public touch::DragHandler {
 public:
  int DragPriority() const override { return 2; }
  bool OnDragUpdate(const std::vector<touch::Pointer>&, const std::vector<touch::Pointer>&,
                    const touch::DragHandler*) override {
    return true;
  }
};

TEST_F(Pad, AControlOfHigherPriorityOwningTheDragSilencesTheAxesButKeepsTheValue) {
  Drag(30);
  Greedy greedy;
  // Registered after the drag began, so the takeover happens while the pad's axes are live.
  pad->eventReceiver->Register(greedy);
  driver.FingerMove(1, {560, 500});
  driver.Frames();  // the greedy one takes the drag
  // This second move comes after the takeover. Its 30 pixels still reach Value as 1, while xAxis
  // stays at 0.
  driver.FingerMove(1, {590, 500});
  driver.Frames();
  EXPECT_EQ(pad->xAxis.value, 0);
  EXPECT_FLOAT_EQ(pad->Value.x, 1);
  // The handler is a local and the pad's receiver belongs to the fixture's world, which outlives
  // it, so it is unregistered before it goes out of scope.
  pad->eventReceiver->Unregister(greedy);
}

TEST_F(Pad, TheTouchpadValueReadsItsPadOrNothing) {
  InputValueTouchpad value;
  EXPECT_EQ(value.GetStick(), nullptr);
  EXPECT_EQ(value.Read(), Vec2(0));
  value.m_Touchpad = pad;
  auto& root = world.CreateObject("PadRoot");
  // The root starts inactive so that Enable has a visible effect.
  root.SetActive(false);
  pad->Root = &root;
  value.Enable();
  EXPECT_TRUE(root.activeSelf());
  Drag(-30);
  EXPECT_FLOAT_EQ(value.Read().x, -1);
  value.Disable();
  EXPECT_FALSE(root.activeSelf());
  world.Destroy(pad->object());
  // The step lets the destruction take effect. The value still has its pad field set, yet reads
  // zero.
  world.Step(0.02f);
  EXPECT_EQ(value.Read(), Vec2(0));
}

TEST(JoylineValues, PrimaryReadsWalkingAxesAndSecondaryTouchOrMouseWithTheVerticalNegated) {
  engine::World world;
  world.MakeCurrent();
  InputValueVector2JoylineSecondary secondary;
  // This must come before the GameManager is created: without one, the secondary value cannot
  // choose between touch and mouse, and reading it throws.
  EXPECT_THROW(secondary.Read(), engine::MissingReferenceError);
  auto& manager = world.CreateObject("Hud").AddComponent<Korvani::GameManager>();
  touch::TouchAxis axes[] = {touch::TouchAxis("Horizontal"), touch::TouchAxis("Vertical"), touch::TouchAxis("Touch X"),
                             touch::TouchAxis("Touch Y"),    touch::TouchAxis("Mouse X"),  touch::TouchAxis("Mouse Y")};
  const float values[] = {0.25f, -0.5f, 0.1f, 0.2f, 0.3f, 0.4f};
  for (int i = 0; i < 6; ++i) axes[i].StartTracking(world), axes[i].value = values[i];
  EXPECT_EQ(InputValueVector2JoylinePrimary().Read(), Vec2(0.25f, -0.5f));
  manager.isMobile = true;
  // isMobile picks the Touch pair, and Y is negated in the result: 0.2 reads as -0.2. The yAxis
  // field keeps the sign as it was read.
  EXPECT_EQ(secondary.Read(), Vec2(0.1f, -0.2f));
  EXPECT_FLOAT_EQ(secondary.yAxis, 0.2f);
  manager.isMobile = false;
  EXPECT_EQ(secondary.Read(), Vec2(0.3f, -0.4f));
  // The axes are locals that go out of scope before the world does, so tracking is stopped first.
  for (auto& axis : axes) axis.StopTracking();
}

}  // namespace

namespace {

TEST(TouchpadContent, NamesItsAxesAndTakesItsSettings) {
  engine::TypeRegistry types;
  types.Add<Korvani::Touchpad>();
  engine::World world{{.types = &types}};
  engine::Diagnostics d;
  engine::ObjectBuilder builder(world, d);
  using testdata::Map;
  builder.Build(Map({{"name", "Pad"},
                     {"components", testdata::List({Map({{"Touchpad", Map({{"xAxis", "Touch X"},
                                                                           {"yAxis", "Touch Y"},
                                                                           {"invertVertical", "true"},
                                                                           {"sensitivity", "2"}})}})})}}));
  builder.ResolveReferences();
  ASSERT_FALSE(d.HasErrors()) << d.Text();
  const auto* pad = world.Find("/Pad")->GetComponent<Korvani::Touchpad>();
  EXPECT_EQ(pad->xAxis.name, "Touch X");
  EXPECT_EQ(pad->yAxis.name, "Touch Y");
  EXPECT_TRUE(pad->invertVertical);
  EXPECT_EQ(pad->sensitivity, 2);
  // The diagnostics were free of errors up to here, so the message comes from this build. A list
  // where an axis name belongs is recorded as a fault and does not throw.
  builder.Build(Map({{"name", "Bad"},
                     {"components", testdata::List({Map({{"Touchpad", Map({{"xAxis", testdata::List({"a"})}})}})})}}));
  EXPECT_NE(d.Text().find("expected an axis name"), std::string::npos) << d.Text();
}

}  // namespace
