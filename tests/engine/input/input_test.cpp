// Keys, fingers and axes as a frame sees them.

#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/input_driver.h"

using engine::Input;
using engine::KeyCode;
using engine::World;
using testinput::Driver;

namespace {

// Feeds made-up events through a driver, runs frames and compares what Input then reports with the
// values expected. Events pile up between frames, so a test sends them first, runs a frame and
// then reads; several events before one frame are folded into one result. Marks such as pressed,
// released, began and ended last a single frame, which is why many checks run a further frame and
// look again. The last test adds a claimer that takes presses away from the game.
struct KeyFrame {
  bool held, pressed, released;
};

void ExpectKey(const Input& in, KeyCode key, KeyFrame want, const char* when) {
  EXPECT_EQ(in.GetKey(key), want.held) << when;
  EXPECT_EQ(in.GetKeyDown(key), want.pressed) << when;
  EXPECT_EQ(in.GetKeyUp(key), want.released) << when;
}

TEST(Input, KeyLifeOverFrames) {
  World world;
  Driver d(world);
  d.Press(KeyCode::E);
  d.Frames();
  ExpectKey(d.input(), KeyCode::E, {true, true, false}, "first frame");
  // A second frame with no new event drops the pressed mark while the key stays held.
  d.Frames();
  ExpectKey(d.input(), KeyCode::E, {true, false, false}, "held");
  d.Release(KeyCode::E);
  d.Frames();
  ExpectKey(d.input(), KeyCode::E, {false, false, true}, "released");
  d.Frames();
  ExpectKey(d.input(), KeyCode::E, {false, false, false}, "after");
}

TEST(Input, PressAndReleaseInOneFrameAreBothSeen) {
  World world;
  Driver d(world);
  d.Tap(KeyCode::Space);
  d.Frames();
  // The key is up again before the frame looks, so held is false, yet both edges are reported.
  // Comparing key states from frame to frame would miss the tap.
  ExpectKey(d.input(), KeyCode::Space, {false, true, true}, "tap frame");
  // A release, press and release of a held key inside one frame.
  d.Press(KeyCode::Q);
  // This frame uses up the first press, so the pressed mark checked below can come from the bounce
  // alone.
  d.Frames();
  d.Release(KeyCode::Q), d.Press(KeyCode::Q), d.Release(KeyCode::Q);
  d.Frames();
  ExpectKey(d.input(), KeyCode::Q, {false, true, true}, "bounce");
}

TEST(Input, LosingFocusReleasesKeysButtonsAndFingers) {
  World world;
  Driver d(world);
  d.Press(KeyCode::W), d.Press(KeyCode::Mouse0), d.FingerDown(3, {10, 10});
  d.Frames(30);
  EXPECT_GT(d.input().GetAxis("Vertical"), 0.9f);
  d.LoseFocus();
  d.Frames();
  ExpectKey(d.input(), KeyCode::W, {false, false, true}, "W");
  EXPECT_TRUE(d.input().GetMouseButtonUp(0));
  ASSERT_NE(d.input().FindTouch(3), nullptr);
  EXPECT_TRUE(d.input().FindTouch(3)->ended);
  // The axis drops to 0 at once. Easing down at 3 per second would still leave about 0.95 after
  // one frame.
  EXPECT_EQ(d.input().GetAxis("Vertical"), 0);
  // An ended touch stays listed for one frame so that the game can see it end, then goes.
  d.Frames();
  EXPECT_TRUE(d.input().touches().empty());
}

TEST(Input, SeveralFingersAtOnce) {
  World world;
  Driver d(world);
  d.FingerDown(1, {100, 100}), d.FingerDown(2, {500, 300});
  d.Frames();
  ASSERT_EQ(d.input().touches().size(), 2u);
  EXPECT_TRUE(d.input().touches()[0].began);
  // Finger 1's two moves add up within the frame: (100, 100) to (130, 80) gives (30, -20), not the
  // last hop of (20, -10).
  d.FingerMove(1, {110, 90}), d.FingerMove(1, {130, 80}), d.FingerUp(2, {505, 300});
  d.Frames();
  const engine::Touch* one = d.input().FindTouch(1);
  EXPECT_EQ(one->delta, engine::Vec2(30, -20));
  EXPECT_EQ(one->startPosition, engine::Vec2(100, 100));
  EXPECT_FALSE(one->began);
  EXPECT_TRUE(d.input().FindTouch(2)->ended);
  d.Frames();
  EXPECT_EQ(d.input().touches().size(), 1u);
  EXPECT_EQ(d.input().FindTouch(1)->delta, engine::Vec2(0));
}

TEST(Input, KeyAxesEaseSnapAndCancel) {
  World world;
  Driver d(world);
  struct Case {
    std::vector<KeyCode> keys;
    const char* axis;
    float raw;
  } cases[] = {
      {{KeyCode::D}, "Horizontal", 1},
      {{KeyCode::LeftArrow}, "Horizontal", -1},
      {{KeyCode::W}, "Vertical", 1},
      {{KeyCode::DownArrow}, "Vertical", -1},
      {{KeyCode::A, KeyCode::D}, "Horizontal", 0},
      {{KeyCode::UpArrow, KeyCode::W}, "Vertical", 1},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.keys) d.Press(k);
    d.Frames();
    EXPECT_EQ(d.input().GetAxisRaw(c.axis), c.raw) << c.axis;
    // An axis moves 3 per second, so a frame of 1/60 s brings it 0.05 of the way. A with D stays
    // at 0, and UpArrow with W counts as 1, not 2.
    EXPECT_NEAR(d.input().GetAxis(c.axis), c.raw * 3 * Driver::kFrame, 1e-5f) << "eases in";
    d.Frames(30);
    EXPECT_EQ(d.input().GetAxis(c.axis), c.raw) << "full after half a second";
    for (KeyCode k : c.keys) d.Release(k);
    // The driver is shared by the cases, so the axis must be back at 0 or the next one-frame check
    // would start from a leftover value.
    d.Frames(30);
    EXPECT_EQ(d.input().GetAxis(c.axis), 0) << "back to rest";
  }
  d.Press(KeyCode::D);
  d.Frames(30);
  // Both events land in one frame while the axis stands at 1. Easing alone would leave it near
  // 0.95, so a negative value shows that it jumped to 0 first.
  d.Release(KeyCode::D), d.Press(KeyCode::A);
  d.Frames();
  EXPECT_LT(d.input().GetAxis("Horizontal"), 0) << "reversal snaps through 0";
}

TEST(Input, MouseAxesFollowMovementYUp) {
  World world;
  Driver d(world);
  d.MoveMouse({20, 0}), d.MoveMouse({10, -40});
  d.Frames();
  // The moves sum to (30, -40). At 0.1 per unit X is 3, and Y is flipped, so -40 reads as 4;
  // mousePosition keeps its sign.
  EXPECT_FLOAT_EQ(d.input().GetAxis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(d.input().GetAxis("Mouse Y"), 4);
  EXPECT_EQ(d.input().mousePosition(), engine::Vec2(30, -40));
  d.Frames();
  EXPECT_EQ(d.input().GetAxis("Mouse X"), 0);
  EXPECT_EQ(d.input().GetAxis("Unknown"), 0);
}

TEST(Input, KeyNamesAsContentWritesThem) {
  EXPECT_EQ(engine::KeyFromName("Alpha1"), KeyCode::Alpha1);
  EXPECT_EQ(engine::KeyFromName("Mouse1"), KeyCode::Mouse1);
  EXPECT_EQ(engine::KeyFromName("LeftShift"), KeyCode::LeftShift);
  EXPECT_EQ(engine::KeyFromName("Jump"), KeyCode::None);
  EXPECT_EQ(engine::EnumName(KeyCode::Escape), "Escape");
}

}  // namespace

namespace {

// Takes every press inside the square (0, 0) to (100, 100) and writes down what it hears.
struct SquareClaimer : engine::PointerClaimer {
  std::vector<std::string> heard;
  // Returning true takes the press, and that pointer's later moves and release then come to the
  // methods below; false leaves it to the game.
  bool ClaimPress(int pointer, engine::Vec2 at) override {
    if (at.x >= 100 || at.y >= 100) return false;
    heard.push_back("press " + std::to_string(pointer));
    return true;
  }
  void ClaimedMove(int pointer, engine::Vec2) override { heard.push_back("move " + std::to_string(pointer)); }
  void ClaimedRelease(int pointer, engine::Vec2, bool cancelled) override {
    heard.push_back((cancelled ? "cancel " : "release ") + std::to_string(pointer));
  }
};

// A locked cursor still reports its movement, although a hidden pointer's place stays put
// (the host reports moves by how far only), and its presses are the game's.
TEST(Input, ALockedCursorKeepsTheMouseAxesAndItsPressesAreTheGames) {
  World world;
  Driver d(world);
  SquareClaimer claimer;
  d.input().SetPointerClaimer(&claimer);
  d.input().cursorLocked = true;
  for (int i = 0; i < 3; ++i)
    d.input().Queue({.kind = engine::InputEventKind::MouseMove, .position = {50, 50}, .delta = {20, -10}});
  d.Press(KeyCode::Mouse0);
  d.Frames();
  // Three moves of (20, -10) sum to 60 and, with Y flipped, 30, although the position they carry
  // stays the same.
  EXPECT_FLOAT_EQ(d.input().GetAxis("Mouse X"), 60 * d.input().mouseAxisScale);
  EXPECT_FLOAT_EQ(d.input().GetAxis("Mouse Y"), 30 * d.input().mouseAxisScale);
  EXPECT_TRUE(d.input().GetMouseButtonDown(0));
  d.Release(KeyCode::Mouse0);
  d.Frames();
  EXPECT_TRUE(claimer.heard.empty());

  // Unlocked, the same press is the claimer's, with its moves and its release; the game keeps
  // the mouse's movement but not the button.
  d.input().cursorLocked = false;
  d.Press(KeyCode::Mouse0);
  d.Frames();
  EXPECT_FALSE(d.input().GetMouseButton(0));
  d.input().Queue({.kind = engine::InputEventKind::MouseMove, .position = {60, 50}, .delta = {10, 0}});
  d.FingerDown(3, {10, 10});
  d.FingerDown(4, {500, 10});
  d.Frames();
  EXPECT_FLOAT_EQ(d.input().GetAxis("Mouse X"), 10 * d.input().mouseAxisScale);
  ASSERT_EQ(d.input().touches().size(), 1u) << "the finger outside the square is the game's";
  EXPECT_EQ(d.input().touches()[0].id, 4);
  d.Release(KeyCode::Mouse0);
  // The mouse button goes up before focus is lost, so it is heard as a release; finger 3 is still
  // down and is heard as cancelled.
  d.LoseFocus();
  d.Frames();
  EXPECT_FALSE(d.input().GetMouseButtonUp(0));
  // The mouse is pointer -1 and fingers keep their own ids. The press made while locked and finger
  // 4, at x = 500, are absent.
  EXPECT_EQ(claimer.heard, (std::vector<std::string>{"press -1", "move -1", "press 3", "release -1", "cancel 3"}));
}

}  // namespace
