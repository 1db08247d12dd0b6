// On-screen controls played through fingers and the mouse: buttons named after keys, the
// joystick's axes, areas on top of each other, and the drag listener's priorities.

#include <gtest/gtest.h>

#include "kits/touch/drag_listener.h"
#include "support/input_driver.h"

using engine::KeyCode;
using engine::Vec2;
using engine::World;
using testinput::Driver;
using touch::Controls;

namespace {

// Plays fingers, mouse and keys into a world through Driver and checks what Controls and the touch
// components report. The tests make controls as scene objects, feed input, run frames so that it
// is taken in, then read buttons and axes by name. Inputs given before the same Frames call arrive
// together, which is how a press and its release can show at once. Button places a named area
// whose rect is x, y, width and height in pixels; order decides between areas that overlap.
touch::TouchButton& Button(World& w, const char* name, engine::Vec4 rect, int order = 0) {
  auto& b = w.CreateObject(std::string("Button ") + name).AddComponent<touch::TouchButton>();
  b.buttonName = name, b.rect = rect, b.order = order;
  return b;
}

// pressed and released mark only the frame of the change, while held lasts. A tap that starts and
// ends within one frame therefore gives held false with both others true.
struct Seen {
  bool held, pressed, released;
  friend bool operator==(const Seen&, const Seen&) = default;
};
Seen Read(const Controls& c, const char* name) { return {c.Held(name), c.Pressed(name), c.Released(name)}; }
// Prints three digits, such as 110 for held and just pressed, so a failed comparison can be read
// in the test output.
std::ostream& operator<<(std::ostream& o, const Seen& s) { return o << s.held << s.pressed << s.released; }

TEST(TouchControls, ButtonsAnswerByNameAndByKey) {
  World world;
  Driver d(world);
  Controls& c = Controls::Of(world);
  Button(world, "E", {0, 0, 100, 100});
  Button(world, "jump", {200, 0, 100, 100});
  // The steps share one world, so each starts from what the last one left. A finger that rests or
  // moves inside its button stays held without a second press, and jump answers to Space as E does
  // to its key.
  struct Step {
    std::function<void()> act;
    const char* name;
    Seen want;
  } steps[] = {
      {[&] {
         d.FingerDown(1, {50, 50});
       },
       "E",
       {true, true, false}},
      {[] {}, "E", {true, false, false}},
      {[&] {
         d.FingerMove(1, {60, 60});
       },
       "E",
       {true, false, false}},
      {[&] {
         d.FingerUp(1, {60, 60});
       },
       "E",
       {false, false, true}},
      {[] {}, "E", {false, false, false}},
      {[&] { d.Press(KeyCode::E); }, "E", {true, true, false}},
      {[&] { d.Release(KeyCode::E); }, "E", {false, false, true}},
      {[&] {
         d.FingerDown(2, {250, 50});
       },
       "jump",
       {true, true, false}},
      {[&] {
         d.FingerUp(2, {250, 50}), d.Tap(KeyCode::Space);
       },
       "jump",
       {false, true, true}},
      {[&] {
         d.FingerDown(3, {150, 50});
       },
       "E",
       {false, false, false}},  // between the buttons
      {[&] {
         d.FingerUp(3, {150, 50}), d.FingerDown(5, {20, 20}), d.FingerUp(5, {20, 20});
       },
       "E",
       {false, true, true}},
  };
  int i = 0;
  for (Step& s : steps) {
    s.act();
    // Reading follows at once, because one more frame would clear pressed and released, as the
    // empty steps show.
    d.Frames();
    EXPECT_EQ(Read(c, s.name), s.want) << "step " << i++;
  }
  d.FingerDown(4, {10, 10});
  d.Frames();
  // Asks by key code: the finger on the button named E counts as the key, though the key itself is
  // up.
  EXPECT_TRUE(c.Held(KeyCode::E)) << "a key test by code sees the button";
}

TEST(TouchControls, AButtonHiddenWhileHeldIsReleased) {
  World world;
  Driver d(world);
  auto& b = Button(world, "Mouse0", {0, 0, 100, 100});
  d.Press(KeyCode::Mouse0);  // the mouse is a pointer too
  d.Frames();
  Controls& c = Controls::Of(world);
  EXPECT_TRUE(b.held());
  // No frame runs before the read, so the button must let go inside SetActive. The mouse button
  // keeps held true, and pressed still stands from the last frame.
  b.object().SetActive(false);
  EXPECT_EQ(Read(c, "Mouse0"), (Seen{true, true, true})) << "the key is still down; the button let go";
  d.Release(KeyCode::Mouse0);
  d.Frames();
  // The mouse button is up by now, so the returning button must not take up its old hold.
  b.object().SetActive(true);
  d.Frames();
  EXPECT_EQ(Read(c, "Mouse0"), (Seen{false, false, false}));
}

TEST(TouchControls, JoystickFeedsTheNamedAxes) {
  World world;
  Driver d(world);
  auto& stick = world.CreateObject("Stick").AddComponent<touch::Joystick>();
  stick.rect = {0, 500, 400, 400};
  Controls& c = Controls::Of(world);
  // Offsets count from where the finger lands, not from the centre of rect, which is (200, 700).
  // Full tilt is 100 pixels away and the dead zone is a tenth of that: 5 pixels give 0, and 50
  // give (0.5 - 0.1) / 0.9.
  d.FingerDown(1, {100, 700});
  d.Frames();
  struct Case {
    Vec2 to;
    float horizontal, vertical;
  } cases[] = {
      {{105, 700}, 0, 0},            // within the dead zone
      {{150, 700}, 0.4f / 0.9f, 0},  // half way out
      {{100, 600}, 0, 1},            // all the way up (screen y runs down)
      {{100, 900}, 0, -1},           // beyond the rim: clamped
      {{300, 700}, 1, 0},
  };
  for (const Case& k : cases) {
    d.FingerMove(1, k.to);
    d.Frames();
    EXPECT_NEAR(c.Axis("Horizontal"), k.horizontal, 1e-5f) << k.to.x << "," << k.to.y;
    EXPECT_NEAR(c.Axis("Vertical"), k.vertical, 1e-5f) << k.to.x << "," << k.to.y;
  }
  d.FingerUp(1, {300, 700});
  d.Press(KeyCode::A);
  // Runs many frames so that a key axis that builds up over time has reached its end before the
  // exact comparison.
  d.Frames(60);
  EXPECT_EQ(stick.value(), Vec2(0));
  EXPECT_EQ(c.Axis("Horizontal"), -1) << "the keyboard again once the stick is let go";
}

TEST(TouchControls, TwoFingersOnTwoControlsAndTheTopmostArea) {
  World world;
  Driver d(world);
  auto& stick = world.CreateObject("Stick").AddComponent<touch::Joystick>();
  stick.rect = {0, 0, 1000, 1000};
  auto& run = Button(world, "run", {800, 800, 200, 200}, 1);
  // The stick covers the whole area and run lies over its corner. Finger 2 is inside both and must
  // go to run, leaving the stick to finger 1.
  d.FingerDown(1, {100, 100}), d.FingerDown(2, {900, 900});
  d.Frames();
  d.FingerMove(1, {100, 0});
  d.Frames();
  Controls& c = Controls::Of(world);
  EXPECT_TRUE(run.held());
  EXPECT_TRUE(c.Held("run"));
  EXPECT_NEAR(c.Axis("Vertical"), 1, 1e-5f);
  d.FingerMove(2, {100, 300});  // dragging the run finger away keeps the button
  // Finger 2 is now over the stick alone, yet a finger stays with the control it landed on, so the
  // stick keeps following finger 1.
  d.Frames();
  EXPECT_TRUE(run.held());
  EXPECT_NEAR(c.Axis("Vertical"), 1, 1e-5f);
}

// A handler with a fixed priority and a fixed wish to take drags. It notes the owner it is told of
// and turns the first finger's sideways movement into its axis.
class Handler : public touch::DragHandler {
 public:
  Handler(int priority, bool wants) : priority_(priority), wants_(wants) {}
  int DragPriority() const override { return priority_; }
  bool OnDragUpdate(const std::vector<touch::Pointer>&, const std::vector<touch::Pointer>& fingers,
                    const touch::DragHandler* owner) override {
    sawOwner = owner;
    // Cleared before the early returns, so a handler that gives way or has no finger reads 0
    // instead of its last movement.
    axis.value = 0;
    // Gives way only to another owner of strictly higher priority; an equal or lower one does not
    // stop it from claiming the drag.
    if (owner && owner != this && owner->DragPriority() > priority_) return false;
    if (!wants_ || fingers.empty()) return false;
    axis.value = fingers[0].delta.x * Controls::Of(*world).resolutionFactor();
    return true;
  }
  // Must be set before a handler that wants drags is offered a finger, since the update
  // dereferences it.
  World* world = nullptr;
  touch::TouchAxis axis{"Touch X"};
  const touch::DragHandler* sawOwner = nullptr;

 private:
  int priority_;
  bool wants_;
};

TEST(TouchControls, DragListenerOffersPointersByPriority) {
  World world;
  Driver d(world);
  auto& listener = world.CreateObject("Pad").AddComponent<touch::DragListener>();
  listener.rect = {0, 0, 1920, 1080};
  Handler pad(1, true), wheel(2, false);
  pad.world = wheel.world = &world;
  // wheel outranks pad, 2 against 1, but declines every offer, so pad must still become the owner.
  listener.Register(pad), listener.Register(wheel);
  pad.axis.StartTracking(world);
  Controls& c = Controls::Of(world);
  d.FingerDown(1, {500, 500});
  d.Frames();
  d.FingerMove(1, {530, 500});
  d.Frames();
  EXPECT_EQ(listener.owner(), &pad);
  EXPECT_FLOAT_EQ(c.Axis("Touch X"), 1) << "30 pixels on 1920 x 1080";
  d.Frames();
  EXPECT_EQ(c.Axis("Touch X"), 0) << "a finger at rest";
  // From 530 to 620 is 90 pixels, three times the 30 that gave 1.
  d.FingerMove(1, {620, 500});
  d.Frames();
  EXPECT_FLOAT_EQ(c.Axis("Touch X"), 3) << "a fast drag is not cut to a stick's range";
  Handler grab(3, true);
  grab.world = &world;
  listener.Register(grab);
  // Two moves run before the checks: pad may still act in the frame where grab takes over, but by
  // the second it is told of grab as owner, returns false and leaves its axis at 0.
  d.FingerMove(1, {560, 500});
  d.Frames();
  d.FingerMove(1, {590, 500});
  d.Frames();
  EXPECT_EQ(listener.owner(), &grab);
  EXPECT_EQ(pad.sawOwner, &grab);
  EXPECT_EQ(pad.axis.value, 0);
  pad.axis.StopTracking();
}

}  // namespace
