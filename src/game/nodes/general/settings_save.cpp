/*
 * Run only hands the request to the settings manager and completes at once, so the instructions
 * after it do not wait for the delayed save.
 */
#include "game/nodes/general/settings_save.h"

#include "game/settings/settings_manager.h"

engine::Task<> SettingsSaveData::Run(scripting::Args) {
  Korvani::SettingsManager::Instance().UpdateSettings();  // without one: the missing-manager error
  return engine::Completed();
}

void SettingsSaveData::Describe(engine::TypeBuilder<SettingsSaveData>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Save Settings";
  c.category = "Korvani/Settings/Save Settings";
  c.icon = "logo";
  c.iconColor = "green";
}
