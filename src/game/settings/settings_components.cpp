/*
 * Moves values between the settings manager's fields and the widgets of the settings panel. Init
 * and Set share one shape: a widget without its control is left alone, then SliderField or
 * ChoiceField yields a pointer into the manager, and null from both means the language. Both end
 * in RunActions, which needs the manager reference they have just set.
 */
#include "game/settings/settings_components.h"

#include "game/core/translation.h"
#include "kits/scripting/actions.h"

namespace Korvani {

using Type = SettingsManager::SettingsType;

// Rests on the enum's order: VolumeMaster, VolumeBackground and Sensitifity are 0 to 2. A slider
// setting added further down, or a choice placed among them, would break this test and
// OnTypeChange.
bool SettingsComponents::IsSliderSetting() const { return static_cast<int>(settingsType) < 3; }

// Lets Init and Set use the slider unchecked: SliderField is non-null just for the three slider
// types, and those pass only with a slider.
bool SettingsComponents::IsUsable() const {
  if (IsSliderSetting()) return static_cast<bool>(slider);
  return toggle || toggleUI || dropdown;
}

bool SettingsComponents::IsOn() const {
  if (toggle) return toggle->isOn;
  return toggleUI && toggleUI->isOn;
}

void SettingsComponents::OnTypeChange() {
  isSlider = static_cast<int>(settingsType) < 3;
  isToggle = static_cast<int>(settingsType) > 2;
}

void SettingsComponents::OnCreate() {
  settingsManager = &SettingsManager::Instance();
  if (!dropdown || settingsType != Type::Language) return;
  // The languages in value order; what the manager holds at this moment is selected, which
  // may still be its starting value: Init selects the stored one.
  dropdown->options.clear();
  // Option i is language i, so the dropdown's value can be stored in valLanguage as it is.
  for (std::string_view name : EnumMembers(Translation::Language{})) dropdown->options.emplace_back(name);
  dropdown->SetValueWithoutNotify(settingsManager->valLanguage);
}

float* SettingsComponents::SliderField(SettingsManager& m) const {
  switch (settingsType) {
    case Type::VolumeMaster: return &m.volumeMaster;
    case Type::VolumeBackground: return &m.volumeBackground;
    case Type::Sensitifity: return &m.sensitifity;
    default: return nullptr;
  }
}

int* SettingsComponents::ChoiceField(SettingsManager& m) const {
  switch (settingsType) {
    case Type::Quality: return &m.quality;
    case Type::PostProcessing: return &m.postProcessing;
    case Type::RenderDistance: return &m.renderDistance;
    case Type::Framerate: return &m.framerate;
    case Type::Shadow: return &m.valShadow;
    case Type::Resolution: return &m.resolution;
    case Type::ShowDebug: return &m.valDebug;
    default: return nullptr;
  }
}

// Only ever on: the other toggles of a preset keep what the scene gave them.
void SettingsComponents::SwitchOn() {
  if (toggle) toggle->SetIsOn(true);
  else if (toggleUI) toggleUI->SetIsOn(true);
}

void SettingsComponents::Init() {
  if (!IsUsable()) return;
  settingsManager = &SettingsManager::Instance();
  SettingsManager& m = *settingsManager;
  if (float* value = SliderField(m)) {
    slider->SetValue(*value);
  } else if (int* field = ChoiceField(m)) {
    // With quality 1, the toggle of index 1 goes on and those of 0 and 2 are left alone.
    if (*field == index) SwitchOn();
  } else {  // the language
    if (m.valLanguage == index && (toggle || toggleUI)) SwitchOn();
    if (dropdown) dropdown->SetValue(m.valLanguage);
  }
  RunActions();
}

void SettingsComponents::Set() {
  if (!IsUsable()) return;
  settingsManager = &SettingsManager::Instance();
  SettingsManager& m = *settingsManager;
  if (float* value = SliderField(m)) {
    *value = slider->value;
  } else if (int* field = ChoiceField(m)) {
    // A toggle that is off writes nothing; otherwise a later one of the same setting would
    // overwrite the choice. With none on, the field keeps its value.
    if (IsOn()) *field = index;
  } else if (IsOn()) {
    m.valLanguage = index;
  } else if (dropdown) {
    m.valLanguage = dropdown->value;
  }
  RunActions();
}

void SettingsComponents::RunActions() {
  // Copied before the Actions start, so that they can read the fresh value.
  if (slider) {
    valFloat = slider->value;
    valVector2 = engine::Vec2(valFloat);
    valVector3 = engine::Vec3(valFloat);
  }
  if (auto* actions = object().GetComponent<scripting::Actions>())
    actions->Start(scripting::Args(engine::Ref<engine::SceneObject>(&settingsManager->object())));
}

void SettingsEvents::Describe(engine::TypeBuilder<SettingsEvents>& type) {
  type.Operation("RunEvent", &SettingsEvents::RunEvent);
}

void SettingsEvents::RunEvent(int val) {
  switch (val) {
    case 0: onLow.Invoke(); break;
    case 1: onMed.Invoke(); break;
    case 2: onHigh.Invoke(); break;
    default: break;
  }
}

}  // namespace Korvani
