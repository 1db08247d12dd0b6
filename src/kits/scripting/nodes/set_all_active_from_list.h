#pragma once
// Switches every scene object held in a list variable on or off. The class name is the
// catalogue's, misspelling included, so it lives outside the kit's namespace.

#include "kits/scripting/instruction.h"
#include "kits/scripting/list_collector.h"
#include "kits/scripting/value_fields.h"

class InstructionSetAllActiveFomList : public scripting::Instruction {
  KORVANI_TYPE(InstructionSetAllActiveFomList, scripting::Instruction, m_ListVariable, m_SetActive)

 public:
  scripting::ListCollector m_ListVariable;
  scripting::BoolField m_SetActive{true};

  // Objects not yet destroyed take the state; other values are skipped. A collector that yields
  // no list is a fault, met before anything changes.
  engine::Task<> Run(scripting::Args args) override;

  static void Describe(engine::TypeBuilder<InstructionSetAllActiveFomList>& type);
};
