/*
 * Passes m_State on to the game manager in a single call and finishes without waiting.
 */
#include "game/nodes/gameplay/lock_interaction.h"

#include "game/core/game_manager.h"
#include "kits/scripting/caption.h"

engine::Task<> LockInteraction::Run(scripting::Args) {
  // HasReference is asked before Instance, so a list run without a manager carries on instead of
  // ending with an error.
  if (Korvani::GameManager::HasReference()) Korvani::GameManager::Instance().LockInteraction(m_State);
  return engine::Completed();
}

std::optional<std::string> LockInteraction::Caption() const {
  return scripting::Compose("Lock Interaction {0}", m_State);
}

void LockInteraction::Describe(engine::TypeBuilder<LockInteraction>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Lock Interaction";
  c.category = "Korvani/Interaction/Lock Interaction";
  c.icon = "mouse";
  c.iconColor = "red";
}
