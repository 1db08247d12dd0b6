#pragma once
// The notice nodes: show a notice through the game manager. "Show Notification" reads its
// texts from value fields on every run; "Show Notif" carries them as plain texts. Without a
// game manager both do nothing.
//
//   - ManagerShowNewNotification: {m_Mode: InGame, m_Type: Good, m_NotifString: ate_food}
//   - ManagerShowNotification: {m_Type: Alert, m_NotifString: Tank almost empty}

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

class ManagerShowNotification : public scripting::Instruction {
  KORVANI_TYPE(ManagerShowNotification, scripting::Instruction, m_Mode, m_Type, m_NotifTitle, m_NotifString)

 public:
  Korvani::GameManager::NotificationMode m_Mode = Korvani::GameManager::NotificationMode::InGame;
  Korvani::GameManager::NotificationType m_Type = Korvani::GameManager::NotificationType::Netral;
  std::string m_NotifTitle;  // translation keys; an empty title is "Notifications"
  std::string m_NotifString;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerShowNotification>& type);
};
