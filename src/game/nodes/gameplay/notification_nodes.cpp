/*
 * Sends a notice with the node's type and mode to the game manager, without an icon, and finishes
 * at once. The two nodes differ in where title and text come from: one evaluates fields against
 * the run's args, the other passes its stored strings unchanged.
 */
#include "game/nodes/gameplay/notification_nodes.h"

#include "kits/scripting/caption.h"

engine::Task<> ManagerShowNewNotification::Run(scripting::Args args) {
  // The text fields are read inside this branch, so without a manager they are not evaluated at
  // all.
  if (Korvani::GameManager::HasReference())
    Korvani::GameManager::Instance().ShowNotification(m_Type, m_Mode, m_NotifString.Get(args), m_NotifTitle.Get(args),
                                                      nullptr, 0);
  return engine::Completed();
}

// The caption shows only the mode; nodes with different texts but the same mode read alike in a
// list.
std::optional<std::string> ManagerShowNewNotification::Caption() const {
  return scripting::Compose("Show {0} Notification", m_Mode);
}

void ManagerShowNewNotification::Describe(engine::TypeBuilder<ManagerShowNewNotification>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Show Notification";
  c.category = "Korvani/Notification/Show Notification";
  c.keywords = {"Show Notification", "Notification", "Mobile", "Korvani"};
  c.icon = "code";
  c.iconColor = "yellow";
}

engine::Task<> ManagerShowNotification::Run(scripting::Args) {
  if (Korvani::GameManager::HasReference())
    Korvani::GameManager::Instance().ShowNotification(m_Type, m_Mode, m_NotifString, m_NotifTitle, nullptr, 0);
  return engine::Completed();
}

std::optional<std::string> ManagerShowNotification::Caption() const {
  return scripting::Compose("Show {0} Notification", m_Mode);
}

void ManagerShowNotification::Describe(engine::TypeBuilder<ManagerShowNotification>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Show Notif";
  c.category = "Korvani/Notification/Show Notif";
  c.keywords = {"Show Notif", "Notification", "Mobile", "Korvani"};
  c.icon = "code";
  c.iconColor = "yellow";
}
