#pragma once
// Input values: objects the framework reads for a two-dimensional value, to move characters and
// orbit cameras. Content picks one by class name from the catalogue, as it picks nodes.
//
// A touch-stick value reads a stick: asked for one when the input is enabled, it shows the
// stick's root then and hides it when disabled; it is asked again on every read, which gives the stick's value, or (0,
// 0) without a stick.

#include "engine/base/maths.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace scripting {

class InputValueVector2 : public engine::Reflected {
  KORVANI_ROOT_TYPE(InputValueVector2)

 public:
  virtual engine::Vec2 Read() = 0;
  // The framework starts and ends using the input with these.
  virtual void Enable() {}
  virtual void Disable() {}
};

// What a touch-stick value reads.
class Stick {
 public:
  virtual ~Stick() = default;
  virtual engine::Vec2 StickValue() const = 0;
  virtual engine::SceneObject* StickRoot() const = 0;  // nullptr for none
};

class InputValueTouchStick : public InputValueVector2 {
  KORVANI_TYPE(InputValueTouchStick, InputValueVector2)

 public:
  // The stick to read, asked when the input is enabled; nullptr for none.
  virtual Stick* GetStick() = 0;

  engine::Vec2 Read() override {
    const Stick* stick = GetStick();
    return stick ? stick->StickValue() : engine::Vec2(0);
  }
  void Enable() override { ShowRoot(true); }
  void Disable() override { ShowRoot(false); }

 private:
  void ShowRoot(bool shown) {
    const Stick* stick = GetStick();
    if (engine::SceneObject* root = stick ? stick->StickRoot() : nullptr) root->SetActive(shown);
  }
};

}  // namespace scripting
