#pragma once
// The game's input values on the touch-input layer: walking, the camera orbit (touch or mouse
// axes), and a touchpad whose drags give a direction per update, not a position.

#include "engine/base/maths.h"
#include "kits/scripting/input_value.h"
#include "kits/touch/drag_listener.h"

namespace Korvani {

// A screen area whose drags feed two axes: the movement since the pointer's last event, scaled
// to the screen by 100 / (width + height) and by sensitivity. A finger at rest gives (0, 0).
class Touchpad : public touch::PointerArea, public touch::DragHandler, public scripting::Stick {
 public:
  touch::TouchAxis xAxis{"Horizontal"};
  touch::TouchAxis yAxis{"Vertical"};
  bool invertHorizontal = false;
  bool invertVertical = false;
  float sensitivity = 1;                           // factor on the drag movement
  engine::Ref<touch::DragListener> eventReceiver;  // on the same object; taken at creation
  engine::Vec2 m_value{0};                         // the last scaled movement, before inversion
  engine::Vec2 Value{0};                           // what the framework reads
  engine::Ref<engine::SceneObject> Root;           // shown and hidden by the framework; none by default
  KORVANI_TYPE(Touchpad, touch::PointerArea, xAxis, yAxis, invertHorizontal, invertVertical, sensitivity)

  static constexpr int kPriority = 1;  // among the listener's handlers
  int DragPriority() const override { return kPriority; }
  bool OnDragUpdate(const std::vector<touch::Pointer>& mouse, const std::vector<touch::Pointer>& fingers,
                    const touch::DragHandler* owner) override;
  void PointerDown(const touch::Pointer& p) override;
  void PointerUp(const touch::Pointer& p) override;

  engine::Vec2 StickValue() const override { return Value; }
  engine::SceneObject* StickRoot() const override { return Root.get(); }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void ResetPad();
};

}  // namespace Korvani

// (the layer's "Horizontal", its "Vertical").
class InputValueVector2JoylinePrimary : public scripting::InputValueVector2 {
  KORVANI_TYPE(InputValueVector2JoylinePrimary, scripting::InputValueVector2)

 public:
  static void Describe(engine::TypeBuilder<InputValueVector2JoylinePrimary>& type);
  engine::Vec2 Read() override;
};

// "Touch X" and "Touch Y" in touch mode, else "Mouse X" and "Mouse Y"; the vertical value is
// negated. Needs the game manager.
class InputValueVector2JoylineSecondary : public scripting::InputValueVector2 {
  KORVANI_TYPE(InputValueVector2JoylineSecondary, scripting::InputValueVector2)

 public:
  float xAxis = 0, yAxis = 0;  // the last values read
  static void Describe(engine::TypeBuilder<InputValueVector2JoylineSecondary>& type);
  engine::Vec2 Read() override;
};

// Reads a Touchpad of the scene; none offers no stick.
class InputValueTouchpad : public scripting::InputValueTouchStick {
  KORVANI_TYPE(InputValueTouchpad, scripting::InputValueTouchStick, m_Touchpad)

 public:
  engine::Ref<Korvani::Touchpad> m_Touchpad;
  static void Describe(engine::TypeBuilder<InputValueTouchpad>& type);
  scripting::Stick* GetStick() override { return m_Touchpad.get(); }
};
