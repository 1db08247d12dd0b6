/*
 * Turns the pointer calls that Controls makes into button states and stick values. Both controls
 * remember the id of the pointer that holds them and ignore the release of another, and both let
 * go when disabled. The button reports presses and releases by frame number, while the stick is
 * read through Controls::Axis.
 */
#include "kits/touch/pointer_area.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace touch {

// Buttons --------------------------------------------------------------------------------------

bool TouchButton::pressedThisFrame() const { return everPressed_ && pressedFrame_ == world().frameCount(); }
// The flag is needed because releasedFrame_ starts at 0, which would otherwise match frame 0.
bool TouchButton::releasedThisFrame() const { return everReleased_ && releasedFrame_ == world().frameCount(); }

void TouchButton::PointerDown(const Pointer& p) {
  if (held()) return;
  pointer_ = p.id;
  pressedFrame_ = world().frameCount(), everPressed_ = true;
}

void TouchButton::PointerUp(const Pointer& p) {
  if (p.id == pointer_) Let();
}

void TouchButton::Let() {
  if (!held()) return;
  pointer_ = kNone;
  releasedFrame_ = world().frameCount(), everReleased_ = true;
  Controls::Of(world()).NoteRelease(buttonName);
}

void TouchButton::OnDisable() {
  Let();
  PointerArea::OnDisable();
}

// Joystick -------------------------------------------------------------------------------------

void Joystick::OnEnable() {
  PointerArea::OnEnable();
  // The cast picks the overload: a Joystick is both a PointerArea and an AxisSource, so a plain
  // call would be ambiguous.
  Controls::Of(world()).Add(static_cast<AxisSource&>(*this));
}

void Joystick::OnDisable() {
  Reset();
  Controls::Of(world()).Remove(static_cast<AxisSource&>(*this));
  PointerArea::OnDisable();
}

void Joystick::Reset() { pointer_ = -1000, value_ = Vec2(0); }

void Joystick::PointerDown(const Pointer& p) {
  pointer_ = p.id;
  origin_ = floatingOrigin ? p.position : Vec2(rect.x + rect.z / 2, rect.y + rect.w / 2);
  // With a fixed origin, a touch off the centre counts at once.
  Drag(p);
}

void Joystick::Drag(const Pointer& p) {
  if (p.id != pointer_ || radius <= 0) return;
  Vec2 v = (p.position - origin_) / radius;
  v.y = -v.y;  // screen y runs down, the stick's up
  const float length = glm::length(v);
  if (length > 1) v /= length;
  const float dz = std::clamp(deadZone, 0.0f, 0.99f);
  const float l = std::min(length, 1.0f);
  // With a dead zone of 0.1, a length of 0.55 gives (0.55 - 0.1) / 0.9 = 0.5. Dividing by l leaves
  // only the direction of v, and l is above 0 here.
  value_ = l <= dz ? Vec2(0) : v * ((l - dz) / (1 - dz) / l);
}

void Joystick::PointerUp(const Pointer& p) {
  if (p.id == pointer_) Reset();
}

bool Joystick::AxisValue(std::string_view name, float& value) const {
  if (!isActiveAndEnabled()) return false;
  if (name == horizontalAxis) return value += value_.x, true;
  if (name == verticalAxis) return value += value_.y, true;
  return false;
}

}  // namespace touch
