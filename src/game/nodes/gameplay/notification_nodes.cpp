#include "game/nodes/gameplay/notification_nodes.h"

#include "kits/scripting/caption.h"

engine::Task<> ManagerShowNewNotification::Run(scripting::Args args) {
  if (Korvani::GameManager::HasReference())
    Korvani::GameManager::Instance().ShowNotification(m_Type, m_Mode, m_NotifString.Get(args), m_NotifTitle.Get(args),
                                                      nullptr, 0);
  return engine::Completed();
}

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
