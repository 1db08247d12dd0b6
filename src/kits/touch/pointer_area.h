#pragma once
// Screen areas that take pointers, and the on-screen controls built on them. Each takes
// positions and a rectangle, so the interface can later lay them out and draw them.

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "kits/touch/controls.h"

namespace touch {

class PointerArea : public engine::Component {
  KORVANI_TYPE(PointerArea, engine::Component, rect, order)

 public:
  engine::Vec4 rect{0, 0, 0, 0};  // x, y, width, height in pixels, origin top left
  int order = 0;                  // the higher is on top
  bool Contains(Vec2 p) const {
    return p.x >= rect.x && p.y >= rect.y && p.x < rect.x + rect.z && p.y < rect.y + rect.w;
  }
  // Whether a pointer may count for this area; by default one that went down on it and is
  // still held. Being inside is not enough: a finger holding the stick may slide over a pad.
  virtual bool Accepts(const Pointer& p) const { return Controls::Of(world()).CaptureOf(p.id) == this; }
  virtual void PointerDown(const Pointer&) {}
  virtual void Drag(const Pointer&) {}
  virtual void PointerUp(const Pointer&) {}

 protected:
  void OnEnable() override { Controls::Of(world()).Add(*this); }
  void OnDisable() override { Controls::Of(world()).Remove(*this); }
};

// A control that feeds named axes while it is used.
class AxisSource {
 public:
  virtual ~AxisSource() = default;
  // Adds its part to the named axis; false when it feeds no such axis now.
  virtual bool AxisValue(std::string_view name, float& value) const = 0;
};

// An on-screen button named after a key or an action ("E", "Mouse0", "jump", "run").
class TouchButton : public PointerArea {
  KORVANI_TYPE(TouchButton, PointerArea, buttonName)

 public:
  std::string buttonName;
  bool held() const { return pointer_ != kNone; }
  bool pressedThisFrame() const;
  bool releasedThisFrame() const;

  void PointerDown(const Pointer& p) override;
  void PointerUp(const Pointer& p) override;

 protected:
  void OnDisable() override;  // a hidden button lets go

 private:
  static constexpr int kNone = -1000;
  void Let();
  int pointer_ = kNone;
  std::uint64_t pressedFrame_ = 0, releasedFrame_ = 0;
  bool everPressed_ = false, everReleased_ = false;
};

// A stick: the drag from its origin, over radius pixels, gives a value of length up to 1,
// y up. Within deadZone it reads 0; beyond, the rest is scaled back to 0 to 1. With
// floatingOrigin the origin is where the finger went down, else the middle of the rectangle.
class Joystick : public PointerArea, public AxisSource {
  KORVANI_TYPE(Joystick, PointerArea, horizontalAxis, verticalAxis, radius, deadZone, floatingOrigin)

 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 100;     // pixels
  float deadZone = 0.1f;  // 0 to 1 of the radius
  bool floatingOrigin = true;

  Vec2 value() const { return value_; }
  Vec2 origin() const { return origin_; }
  bool AxisValue(std::string_view name, float& value) const override;

  void PointerDown(const Pointer& p) override;
  void Drag(const Pointer& p) override;
  void PointerUp(const Pointer& p) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reset();
  int pointer_ = -1000;
  Vec2 origin_{0}, value_{0};
};

}  // namespace touch
