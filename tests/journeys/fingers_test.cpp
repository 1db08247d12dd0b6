// The real town on a phone: three fingers at once, each reaching the game as the window hands it
// over. One holds the stick and the player walks where it points, seen from the camera; one drags
// across open screen and the camera turns; one taps the jump button while both are held and the
// player leaves the ground. Once all three lift, nothing is left held or fed. Any logged error
// fails it.

#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "journey.h"
#include "kits/touch/controls.h"
#include "kits/touch/pointer_area.h"

namespace {

using journey::EventKind;
using journey::Vec2;
using journey::Vec3;

class Fingers : public journey::Journey {
 protected:
  void Finger(EventKind kind, int id, Vec2 at) { session.Hear({.kind = kind, .pointer = id, .x = at.x, .y = at.y}); }
  // The middle of an on-screen control, in window pixels, where the HUD has laid it out.
  Vec2 Middle(const std::string& path) {
    engine::SceneObject* o = world.Find("/Town/HUD/Gameplay/Mobile Controls/" + path);
    EXPECT_NE(o, nullptr) << path;
    const engine::Vec4 r = o->GetComponent<touch::PointerArea>()->rect;
    EXPECT_GT(r.z, 0) << path << " is laid out";
    return {r.x + r.z / 2, r.y + r.w / 2};
  }
  // Degrees clockwise from north (+z) of a walk across the ground.
  static float Heading(Vec3 walked) { return glm::degrees(std::atan2(walked.x, walked.z)); }
  static float AngleBetween(float a, float b) { return std::abs(Apart(a, b)); }
};

TEST_F(Fingers, OneWalksOneTurnsTheCameraOneJumpsAndNothingStaysPressed) {
  touch::Controls& controls = touch::Controls::Of(world);
  const Vec2 stick = Middle("Joystick"), jump = Middle("Jump");
  ASSERT_TRUE(motor->controller()->isGrounded());

  // Finger 1 pushes the stick up and to the right, 45 degrees off the camera's facing.
  const Vec2 pushed = stick + Vec2(80, -80);
  Finger(EventKind::PointerDown, 1, stick);
  Frames();
  Finger(EventKind::PointerMove, 1, pushed);
  Frames();
  EXPECT_GT(controls.Axis("Horizontal"), 0.5f);
  EXPECT_GT(controls.Axis("Vertical"), 0.5f);
  Vec3 from = Feet();
  Seconds(1);
  Vec3 walked = Feet() - from;
  walked.y = 0;
  EXPECT_GT(glm::length(walked), 1.5f) << "the player walks";
  EXPECT_LT(AngleBetween(Heading(walked), orbit->yaw + 45), 8) << "towards the stick, seen from the camera";
  EXPECT_EQ(orbit->yaw, 30) << "the stick alone does not turn the camera";

  // Finger 2 goes down on open screen above the controls and drags 150 of the interface's
  // pixels (it is laid out for 1080 rows) left over ten frames; the stick stays pushed.
  const float step = 15.0f * journey::kHeight / 1080;
  const float yaw = orbit->yaw;
  const Vec2 open{620, 240};
  Finger(EventKind::PointerDown, 2, open);
  Frames();
  for (int i = 1; i <= 10; ++i) {
    Finger(EventKind::PointerMove, 2, open - Vec2(step * static_cast<float>(i), 0));
    Frames();
  }
  const float turned = std::remainder(orbit->yaw - yaw, 360.0f);
  EXPECT_NEAR(turned, -60, 1) << "0.4 degrees a pixel, to the left";
  EXPECT_EQ(orbit->pitch, 12) << "a level drag leaves the pitch";
  // Then up the screen by 50 pixels: the camera looks up.
  const Vec2 turnedAt = open - Vec2(step * 10, 0);
  for (int i = 1; i <= 5; ++i) {
    Finger(EventKind::PointerMove, 2, turnedAt - Vec2(0, step * static_cast<float>(i) / 1.5f));
    Frames();
  }
  EXPECT_NEAR(orbit->pitch, 12 - 20, 1) << "0.4 degrees a pixel, upwards";
  // The walk follows the camera round.
  from = Feet();
  Seconds(0.5f);
  walked = Feet() - from;
  walked.y = 0;
  EXPECT_LT(AngleBetween(Heading(walked), orbit->yaw + 45), 8);
  EXPECT_LT(AngleBetween(orbit->yaw, yaw + turned), 0.01f) << "a finger at rest turns nothing";

  // Finger 3 taps jump while both are held.
  const float ground = Feet().y;
  Finger(EventKind::PointerDown, 3, jump);
  Frames();
  EXPECT_TRUE(controls.Held("jump"));
  Finger(EventKind::PointerUp, 3, jump);
  float highest = ground;
  bool left = false;
  for (int i = 0; i < 30; ++i) {
    Frames();
    highest = std::max(highest, Feet().y);
    left = left || !motor->controller()->isGrounded();
  }
  EXPECT_TRUE(left) << "the player leaves the ground";
  EXPECT_GT(highest, ground + 0.5f);
  EXPECT_GT(controls.Axis("Vertical"), 0.5f) << "the stick is still pushed";

  // All three up: nothing held, nothing fed, the player stands still and the camera stays.
  Finger(EventKind::PointerUp, 1, pushed);
  Finger(EventKind::PointerUp, 2, turnedAt - Vec2(0, step * 5 / 1.5f));
  Seconds(1.5f);
  for (const touch::TouchButton* b : world.FindComponents<touch::TouchButton>())
    EXPECT_FALSE(b->held()) << b->buttonName;
  for (const char* axis : {"Horizontal", "Vertical", "Touch X", "Touch Y"}) EXPECT_EQ(controls.Axis(axis), 0) << axis;
  EXPECT_TRUE(engine::Input::Of(world).touches().empty());
  EXPECT_TRUE(motor->controller()->isGrounded());
  const Vec3 still = Feet();
  const float settled = orbit->yaw;
  Seconds(0.5f);
  EXPECT_LT(glm::length(Feet() - still), 0.01f);
  EXPECT_EQ(orbit->yaw, settled);
}

}  // namespace
