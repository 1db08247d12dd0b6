/*
 * Finds the object that a field names and sets its active state from a second field, completing in
 * the same call.
 */
#include "kits/scripting/nodes/set_active.h"

#include "engine/base/errors.h"

engine::Task<> InstructionSetActive::Run(scripting::Args args) {
  engine::SceneObject* object = m_GameObject.Get(args);
  if (!object) throw engine::MissingReferenceError("Set Active: " + m_GameObject.Describe() + " names no object");
  // The state is read here, once the object is known to exist, so a missing object throws before
  // m_Active is resolved at all.
  object->SetActive(m_Active.Get(args));
  return engine::Completed();
}

std::optional<std::string> InstructionSetActive::Caption() const {
  return "Set " + m_GameObject.Describe() + " active " + m_Active.Describe();
}

void InstructionSetActive::Describe(engine::TypeBuilder<InstructionSetActive>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Active";
  c.category = "Application/Set Active";
  c.description = "Changes the active state of a game object";
  c.keywords = {"Activate", "Deactivate", "Show", "Hide", "Enable", "Disable"};
  c.icon = "solid cube";
  c.iconColor = "green";
}
