/*
 * Resolves the destination and hands its transform to the game manager, which does the drawing.
 */
#include "game/nodes/general/draw_destination.h"

#include "game/core/game_manager.h"
#include "kits/scripting/caption.h"

engine::Task<> PathDrawerSetDestination::Run(scripting::Args args) {
  engine::SceneObject* destination = m_Destination.Get(args);
  // HasReference guards the Instance call. The field has already been read by then, so its getter
  // runs even without a manager. A null transform is passed on deliberately, as the request to
  // stop.
  if (Korvani::GameManager::HasReference())
    Korvani::GameManager::Instance().DrawPath(destination ? &destination->transform() : nullptr);
  return engine::Completed();
}

std::optional<std::string> PathDrawerSetDestination::Caption() const {
  return scripting::Compose("Draw destination to {0}", m_Destination);
}

void PathDrawerSetDestination::Describe(engine::TypeBuilder<PathDrawerSetDestination>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Draw Destination";
  c.category = "Korvani/Draw Destination";
  c.icon = "arrow right";
  c.iconColor = "blue";
}
