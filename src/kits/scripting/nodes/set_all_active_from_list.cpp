/*
 * Applies one active state to the scene objects held in a list variable, working from a copy of
 * the values and finishing in the same call.
 */
#include "kits/scripting/nodes/set_all_active_from_list.h"

engine::Task<> InstructionSetAllActiveFomList::Run(scripting::Args args) {
  // A copy: switching an object runs its OnEnable or OnDisable, which may change the list.
  const std::vector<scripting::Value> values = m_ListVariable.Require(args).values;
  // Read once before the loop, so the objects get the same state even if a handler run by
  // SetActive changes what this field reads.
  const bool active = m_SetActive.Get(args);
  // Each reference is resolved at its turn, so an object destroyed by an earlier handler is
  // skipped.
  for (const scripting::Value& value : values)
    if (const auto* object = std::get_if<engine::Ref<engine::SceneObject>>(&value))
      if (engine::SceneObject* o = object->get()) o->SetActive(active);
  return engine::Completed();
}

void InstructionSetAllActiveFomList::Describe(engine::TypeBuilder<InstructionSetAllActiveFomList>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set all Active from List";
  c.category = "Application/Set all Active from List";
  c.description = "Changes the active state of all game objects of the targeted list";
  c.keywords = {"Component", "Behaviour", "Script", "Activate", "Deactivate", "Enable", "Disable"};
  c.icon = "solid cube";
  c.iconColor = "yellow";
  c.iconOverlay = "arrow-right";
}
