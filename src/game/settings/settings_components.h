#pragma once
// The settings panel's bindings. A SettingsComponents sits on a widget that stands for one
// setting: a slider for the two volumes and the sensitivity, a toggle (or, for the language, a
// dropdown) for the choice settings, with `index` the value the toggle stands for. The
// settings manager asks each to show its value once at start (Init) and to write it back on
// saving (Set); after either, the widget's own Actions, when it has one, run, so the scene can
// react (show the value as text). SettingsEvents fires one of three events by the quality
// preset every time the settings are applied.
//
//   - SettingsComponents: {settingsType: Quality, index: 2, toggleUI: .}

#include "engine/base/maths.h"
#include "engine/scene/event.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/widgets.h"
#include "game/settings/settings_manager.h"

namespace Korvani {

class SettingsComponents : public engine::Component {
 public:
  SettingsManager::SettingsType settingsType = SettingsManager::SettingsType::VolumeMaster;
  int index = 0;  // choice settings: the value this widget stands for
  engine::Ref<engine::ui::Slider> slider;
  // Two toggle fields, so that a widget can be bound by either; `toggle` is looked at first.
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::Toggle> toggleUI;
  engine::Ref<engine::ui::Dropdown> dropdown;  // the language's choice
  float valFloat = 0;                          // the slider's value after the last Init or Set
  engine::Vec2 valVector2{0};
  engine::Vec3 valVector3{0};
  engine::Ref<SettingsManager> settingsManager;
  bool isSlider = true;  // display flags for authoring tools; nothing in the game reads them
  bool isToggle = false;
  KORVANI_TYPE(SettingsComponents, engine::Component, settingsType, index, slider, toggle, toggleUI, dropdown, valFloat,
               valVector2, valVector3, settingsManager, isSlider, isToggle)

  // Shows the manager's value on the widget; the language dropdown always shows the stored
  // language, so that the next save cannot write another over it.
  void Init();
  // Writes the widget's value into the manager.
  void Set();
  // Sets the display flags to suit the type; for authoring tools, never run by the game.
  void OnTypeChange();

  bool IsSliderSetting() const;
  // A slider setting with its slider, or a choice setting with a toggle or a dropdown.
  bool IsUsable() const;
  // The package toggle when set and on, else the interface toggle when set and on.
  bool IsOn() const;

 protected:
  void OnCreate() override;

 private:
  int* ChoiceField(SettingsManager& manager) const;  // null for the sliders and the language
  float* SliderField(SettingsManager& manager) const;
  void SwitchOn();
  void RunActions();
};

class SettingsEvents : public engine::Component {
 public:
  engine::Event<> onLow;
  engine::Event<> onMed;
  engine::Event<> onHigh;
  KORVANI_TYPE(SettingsEvents, engine::Component, onLow, onMed, onHigh)
  static void Describe(engine::TypeBuilder<SettingsEvents>& type);

  // 0 low, 1 medium, 2 high; any other value fires nothing.
  void RunEvent(int val);
};

}  // namespace Korvani
