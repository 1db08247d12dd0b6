#pragma once
// The interactive widgets: a selectable base with colour tints, buttons, toggles with groups,
// and sliders. Their events are engine::Event, so content binds listeners to them.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

// Tints the target image (its own Image when none is named) by its state.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color hoverColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<Image> targetImage;
  KORVANI_TYPE(Selectable, Component, interactable, normalColor, hoverColor, pressedColor, disabledColor, targetImage)

  enum class State { Normal, Hover, Pressed, Disabled };
  State state() const;
  // Interactable itself, enabled, and inside no group that forbids it.
  bool IsInteractable() const;
  bool pressed() const { return pressCount_ > 0; }
  void ApplyTint();

  bool WantsPress() const override { return true; }
  void OnPointerEnter(const PointerData&) override { ++hoverCount_; }
  void OnPointerExit(const PointerData&) override { hoverCount_ = hoverCount_ > 0 ? hoverCount_ - 1 : 0; }
  void OnPointerDown(const PointerData&) override { ++pressCount_; }
  void OnPointerUp(const PointerData&, bool) override { pressCount_ = pressCount_ > 0 ? pressCount_ - 1 : 0; }

 protected:
  void OnDisable() override { hoverCount_ = pressCount_ = 0; }

 private:
  int hoverCount_ = 0, pressCount_ = 0;  // pointers over it and pointers holding it
};

class Button : public Selectable {
 public:
  Event<> onClick;
  KORVANI_TYPE(Button, Selectable, onClick)

  void OnPointerClick(const PointerData&) override;
  // A click from code or a key, as a pointer's would be.
  void Press();
};

class ToggleGroup;

class Toggle : public Selectable {
 public:
  bool isOn = false;
  Ref<SceneObject> checkmark;  // shown while on
  Ref<ToggleGroup> group;
  Event<bool> onChange;
  KORVANI_TYPE(Toggle, Selectable, isOn, checkmark, group, onChange)

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerData&) override;
  static void Describe(TypeBuilder<Toggle>& b) { b.Operation("SetIsOn", &Toggle::SetIsOn); }

 protected:
  void OnEnable() override;
};

// At most one toggle of a group is on; with allowNoneOn false, exactly one once any is.
class ToggleGroup : public Component {
 public:
  bool allowNoneOn = false;
  KORVANI_TYPE(ToggleGroup, Component, allowNoneOn)

  std::vector<Toggle*> Toggles() const;
  Toggle* ActiveToggle() const;
  // Turns the others off when one turns on; refuses to let the last one go off.
  bool Allows(Toggle& toggle, bool on);
};

KORVANI_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// Drags along its own rectangle. The fill element's anchors and the handle's follow the value.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeSteps = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<Element> fill;
  Ref<Element> handle;
  Event<float> onChange;
  KORVANI_TYPE(Slider, Selectable, minValue, maxValue, value, wholeSteps, direction, fill, handle, onChange)

  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  // Moves the fill and handle anchors to the value.
  void UpdateVisuals();
  static void Describe(TypeBuilder<Slider>& b) { b.Operation("SetValue", &Slider::SetValue); }

  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerData& p) override;
  void OnBeginDrag(const PointerData&) override {}
  void OnDrag(const PointerData& p) override;

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  void SetFromPointer(const PointerData& p);
};

}  // namespace engine::ui
