#pragma once
// Switching behaviours on objects: one kind of component on every object of a list variable,
// or the hotspot of one object.
//
//   - SetActiveComponentFromList: {m_ListVariable: /Town/Lamps, m_Type: PointLight, m_SetActive: false}
//   - SetActiveHotspot: {m_Target: ../Counter, m_State: true}

#include "kits/scripting/instruction.h"
#include "kits/scripting/list_collector.h"
#include "kits/scripting/type_reference.h"
#include "kits/scripting/value_fields.h"

// Every live object of the list that has a component of m_Type gets it enabled or disabled;
// other values, and objects without one, are skipped. A list object that names no list is a
// fault, met before anything changes.
class SetActiveComponentFromList : public scripting::Instruction {
  KORVANI_TYPE(SetActiveComponentFromList, scripting::Instruction, m_ListVariable, m_Type, m_SetActive)

 public:
  scripting::ListCollector m_ListVariable;
  scripting::ComponentTypeRef m_Type;  // every component type has the enabled switch
  scripting::BoolField m_SetActive{true};

  engine::Task<> Run(scripting::Args args) override;
  static void Describe(engine::TypeBuilder<SetActiveComponentFromList>& type);
};

// The hotspot on m_Target's object is enabled when m_State is set, else disabled. No object,
// or no hotspot on it, is a scene fault.
class SetActiveHotspot : public scripting::Instruction {
  KORVANI_TYPE(SetActiveHotspot, scripting::Instruction, m_Target, m_State)

 public:
  scripting::ObjectField m_Target;
  bool m_State = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<SetActiveHotspot>& type);
};
