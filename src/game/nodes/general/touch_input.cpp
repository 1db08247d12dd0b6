/*
 * Feeds stick and axis values from the touch layer to the input nodes. A Touchpad takes part in
 * dragging only between PointerDown, which registers it with the drag listener, and ResetPad,
 * which takes it off again; in between, OnDragUpdate turns pointer movement into Value. The two
 * Joyline inputs hold no such state and ask the current world's controls for named axes at each
 * read.
 */
#include "game/nodes/general/touch_input.h"

#include "game/core/game_manager.h"
#include "kits/touch/controls.h"

namespace Korvani {

void Touchpad::OnCreate() {
  eventReceiver = GetComponent<touch::DragListener>();
  // PointerDown uses the listener without a check, so one must exist from creation on.
  if (!eventReceiver) eventReceiver = &object().AddComponent<touch::DragListener>();  // it requires one
}

void Touchpad::PointerDown(const touch::Pointer&) {
  eventReceiver->Register(*this);
  xAxis.StartTracking(world());
  yAxis.StartTracking(world());
}

void Touchpad::PointerUp(const touch::Pointer&) { ResetPad(); }

// A pad disabled in mid-drag must not stay registered or keep its last direction, so it is reset
// before the base class does its own work.
void Touchpad::OnDisable() {
  ResetPad();
  PointerArea::OnDisable();
}

void Touchpad::ResetPad() {
  // The check lets a reset run without a listener. Resetting twice sets the same zeros again.
  if (eventReceiver) eventReceiver->Unregister(*this);
  xAxis.value = yAxis.value = 0;
  Value = engine::Vec2(0);
  xAxis.StopTracking();
  yAxis.StopTracking();
}

bool Touchpad::OnDragUpdate(const std::vector<touch::Pointer>& mouse, const std::vector<touch::Pointer>& fingers,
                            const touch::DragHandler* owner) {
  xAxis.value = yAxis.value = 0;
  // Only a strictly higher priority blocks the pad. An owner of priority 1, which includes this
  // pad itself, lets it go on.
  if (owner && owner->DragPriority() > kPriority) return false;
  const touch::Pointer* taken = nullptr;
  // The mouse list comes first, so an accepted mouse pointer wins over any finger. Later pointers
  // are ignored once one is taken.
  for (const auto* pointers : {&mouse, &fingers})
    for (const touch::Pointer& p : *pointers)
      if (!taken && Accepts(p)) taken = &p;
  if (!taken) return false;
  // With a screen of 1920 by 1080 the factor is 100 / 3000, so a drag of 30 pixels at sensitivity
  // 1 gives 1.0.
  m_value = taken->delta * touch::Controls::Of(world()).resolutionFactor() * sensitivity;
  xAxis.value = invertHorizontal ? -m_value.x : m_value.x;
  yAxis.value = invertVertical ? -m_value.y : m_value.y;
  Value = engine::Vec2(xAxis.value, yAxis.value);
  return true;
}

}  // namespace Korvani

namespace {
// Looked up anew at each call, so no reference outlives a change of world.
touch::Controls& Layer() { return touch::Controls::Of(engine::World::Current()); }
}  // namespace

engine::Vec2 InputValueVector2JoylinePrimary::Read() {
  return engine::Vec2(Layer().Axis("Horizontal"), Layer().Axis("Vertical"));
}

engine::Vec2 InputValueVector2JoylineSecondary::Read() {
  const bool touchMode = Korvani::GameManager::Instance().isMobile;
  xAxis = Layer().Axis(touchMode ? "Touch X" : "Mouse X");
  yAxis = Layer().Axis(touchMode ? "Touch Y" : "Mouse Y");
  // Only the returned value is negated: a reading of 0.5 stays 0.5 in yAxis and is returned as
  // -0.5.
  return engine::Vec2(xAxis, -yAxis);
}

void InputValueVector2JoylinePrimary::Describe(engine::TypeBuilder<InputValueVector2JoylinePrimary>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Primary Input";
  c.category = "Joyline/Primary Input";
  c.description =
      "Primary motion commonly used to move the main character: WASD keys on Keyboard and Left Stick on Gamepads";
  c.keywords = {"Move", "Joystick", "WASD", "Arrows"};
  c.icon = "gamepad cross";
  c.iconColor = "yellow";
}

void InputValueVector2JoylineSecondary::Describe(engine::TypeBuilder<InputValueVector2JoylineSecondary>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Secondary Input";
  c.category = "Joyline/Secondary Input";
  c.description =
      "Secondary motion commonly used to orbit the camera around the main character: Move the Mouse and Right "
      "Stick on Gamepads";
  c.keywords = {"Orbit", "Joystick", "Joyline"};
  c.icon = "rotation";
  c.iconColor = "yellow";
}

void InputValueTouchpad::Describe(engine::TypeBuilder<InputValueTouchpad>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Touchpad";
  c.category = "Joyline/Touchpad";
  c.keywords = {"Virtual", "Joystick", "Touchstick", "Direction", "Variable", "Touchpad", "Joyline"};
  c.icon = "touch stick";
  c.iconColor = "yellow";
}
