#pragma once
// Switches one scene object on or off: the object that its field names, resolved on every run
// (the running object, a picked one, or one a getter finds, such as the pedestrian bound to a
// stand point). Naming no object is a scene-data fault.

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class InstructionSetActive : public scripting::Instruction {
  KORVANI_TYPE(InstructionSetActive, scripting::Instruction, m_GameObject, m_Active)

 public:
  scripting::ObjectField m_GameObject;
  scripting::BoolField m_Active{true};

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;

  static void Describe(engine::TypeBuilder<InstructionSetActive>& type);
};
