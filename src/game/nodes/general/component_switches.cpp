/*
 * Two instructions set the enabled switch of components, with different views of what is missing.
 * The list version skips entries it can't use and carries on, while the hotspot version throws.
 * Both finish their work before returning a completed task.
 */
#include "game/nodes/general/component_switches.h"

#include <vector>

#include "engine/base/errors.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/component_lookup.h"
#include "kits/scripting/hotspot.h"

engine::Task<> SetActiveComponentFromList::Run(scripting::Args args) {
  // A copy: a component's OnEnable or OnDisable may change the list.
  const std::vector<scripting::Value> values = m_ListVariable.Require(args).values;
  // Read once before the loop, so every object gets the same state even if switching one changes
  // what the field would answer.
  const bool enabled = m_SetActive.Get(args);
  for (const scripting::Value& value : values) {
    const auto* object = std::get_if<engine::Ref<engine::SceneObject>>(&value);
    // The first test skips values of another kind, the second skips object references that are
    // empty.
    if (!object || !*object) continue;
    if (engine::Component* c = scripting::LookupComponent(object->get(), m_Type.type)) c->SetEnabled(enabled);
  }
  return engine::Completed();
}

void SetActiveComponentFromList::Describe(engine::TypeBuilder<SetActiveComponentFromList>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Enable Components From List";
  c.category = "Korvani/Components/Enable Components From List";
  c.icon = "cube outline";
  c.iconColor = "yellow";
}

engine::Task<> SetActiveHotspot::Run(scripting::Args args) {
  auto* hotspot = m_Target.GetComponent<scripting::Hotspot>(args);
  // One test covers both faults, no object and no hotspot, and it comes before any change.
  if (!hotspot) throw engine::MissingReferenceError("Set Active Hotspot: " + m_Target.Describe() + " has no Hotspot");
  hotspot->SetEnabled(m_State);
  return engine::Completed();
}

std::optional<std::string> SetActiveHotspot::Caption() const {
  return scripting::Compose("Hotspot {0} {1}", m_State, m_Target);
}

void SetActiveHotspot::Describe(engine::TypeBuilder<SetActiveHotspot>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Active Hotspot";
  c.category = "Korvani/Components/Set Active Hotspot";
  c.icon = "hotspot";
  c.iconColor = "yellow";
}
