#pragma once
// Two branches on a condition list, both ending the list they run in once they branch:
// InstructionLogicCheckConditionsElse runs an Actions when the conditions fail;
// InstructionLogicCheckConditionsExecuteElse runs its own instructions when they hold. The
// class names are the catalogue's, so they live outside the kit's namespace.

#include "kits/scripting/actions.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/lists.h"

class InstructionLogicCheckConditionsElse : public scripting::Instruction {
  KORVANI_TYPE(InstructionLogicCheckConditionsElse, scripting::Instruction, m_Conditions, m_Else)

 public:
  scripting::ConditionList m_Conditions;
  engine::Ref<scripting::Actions> m_Else;  // run when the conditions fail; none runs nothing

  // Holding: the list goes on. Failing: m_Else runs to its end, then the list ends. A fault in
  // m_Else ends this run and leaves the list's position as it was.
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;

  static void Describe(engine::TypeBuilder<InstructionLogicCheckConditionsElse>& type);
};

class InstructionLogicCheckConditionsExecuteElse : public scripting::Instruction {
  KORVANI_TYPE(InstructionLogicCheckConditionsExecuteElse, scripting::Instruction, m_Conditions,
               m_ConditionalInstructions)

 public:
  scripting::ConditionList m_Conditions;
  scripting::InstructionList m_ConditionalInstructions;

  // Failing: the list goes on. Holding: m_ConditionalInstructions runs to its end, then the
  // list ends. A fault in them ends this run and leaves the list's position as it was.
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;

  static void Describe(engine::TypeBuilder<InstructionLogicCheckConditionsExecuteElse>& type);
};
