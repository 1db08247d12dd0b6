/*
 * Carries the settings from the save store to the widgets and back. Creation loads the file and
 * starts StartUp, which binds the widgets and applies the values; UpdateSettings starts the
 * reverse trip through the widgets, SetData and SaveData. Both routines wait kSettleSeconds first.
 */
#include "game/settings/settings_manager.h"

#include "engine/graphics/display_settings.h"
#include "game/settings/settings_components.h"
#include "kits/save/save_store.h"

namespace Korvani {

namespace {
constexpr float kSettleSeconds = 0.5f;  // real seconds before the widgets bind and before a save applies

// The file's keys, each named as its field, in the order they are read and written.
template <class F>
void ForEachKey(SettingsManager& m, F&& f) {
  // Loading and saving both go through this list, so a field added here is read and written alike;
  // a renamed key no longer finds the value stored under the old name.
  f("volumeMaster", m.volumeMaster);
  f("volumeBackground", m.volumeBackground);
  f("sensitifity", m.sensitifity);
  f("quality", m.quality);
  f("postProcessing", m.postProcessing);
  f("valLanguage", m.valLanguage);
  f("valDebug", m.valDebug);
  f("renderDistance", m.renderDistance);
  f("framerate", m.framerate);
  f("valShadow", m.valShadow);
  f("resolution", m.resolution);
}
}  // namespace

void SettingsManager::Describe(engine::TypeBuilder<SettingsManager>& type) {
  type.Operation("UpdateSettings", &SettingsManager::UpdateSettings)
      .Operation("SetData", &SettingsManager::SetData)
      .Operation("SaveData", &SettingsManager::SaveData);
}

void SettingsManager::OnCreate() { LoadData(); }

void SettingsManager::LoadData() {
  save::SaveStore& store = save::SaveStore::Of(world());
  ForEachKey(*this, [&](const char* key, auto& field) { store.TryLoad(key, field, fileName); });
  engine::graphics::DisplaySettings::Of(world()).keepScreenOn = true;
  StartRoutine(StartUp());
}

engine::Task<> SettingsManager::StartUp() {
  co_await engine::wait::RealSeconds{kSettleSeconds};
  for (SettingsComponents* widget : world().FindComponents<SettingsComponents>(engine::Search::IncludeInactive)) {
    widget->Init();
    // Unusable widgets are bound too; their Set returns at once.
    components.emplace_back(widget);
  }
  SetData();
}

void SettingsManager::UpdateSettings() { StartRoutine(UpdateRoutine()); }

engine::Task<> SettingsManager::UpdateRoutine() {
  co_await engine::wait::RealSeconds{kSettleSeconds};
  // The widgets come first: SetData and SaveData take the settings from the manager's fields, so
  // run earlier they would apply and store the previous values.
  for (const engine::Ref<SettingsComponents>& widget : components)
    if (widget) widget->Set();
  SetData();
  SaveData();
}

void SettingsManager::SaveData() {
  save::SaveStore& store = save::SaveStore::Of(world());
  ForEachKey(*this, [&](const char* key, const auto& field) { store.Save(key, field, fileName); });
}

}  // namespace Korvani
