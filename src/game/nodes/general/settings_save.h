#pragma once
// "Save Settings": takes the settings widgets' values, applies and saves them half a second
// later (SettingsManager::UpdateSettings), the only way the settings file is written.
//
//   - SettingsSaveData: {}

#include "kits/scripting/instruction.h"

class SettingsSaveData : public scripting::Instruction {
  KORVANI_TYPE(SettingsSaveData, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Save Settings"; }
  static void Describe(engine::TypeBuilder<SettingsSaveData>& type);
};
