#pragma once
// The notice node: shows a notice through the game manager, its texts read on every run.
// Without a game manager it does nothing.
//
//   - ManagerShowNewNotification: {m_Mode: InGame, m_Type: Good, m_NotifString: ate_food}

#include "game/core/game_manager.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class ManagerShowNewNotification : public scripting::Instruction {
  KORVANI_TYPE(ManagerShowNewNotification, scripting::Instruction, m_Mode, m_Type, m_NotifTitle, m_NotifString)

 public:
  Korvani::GameManager::NotificationMode m_Mode = Korvani::GameManager::NotificationMode::InGame;
  Korvani::GameManager::NotificationType m_Type = Korvani::GameManager::NotificationType::Netral;
  scripting::TextField m_NotifTitle;  // translation keys, as every notice's
  scripting::TextField m_NotifString;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerShowNewNotification>& type);
};
