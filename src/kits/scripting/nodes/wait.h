#pragma once
// Pauses its list for a number of seconds of game time (the time scale stretches it) or, with
// unscaled, of real time. A wait of 0 or less still lets one frame pass, so a list that waits
// sees the effects of what it started in the same frame (a queue point freed just after a
// step of the list began, say).

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class InstructionTimeWait : public scripting::Instruction {
  KORVANI_TYPE(InstructionTimeWait, scripting::Instruction, m_Seconds, m_Unscaled)

 public:
  scripting::NumberField m_Seconds{1};
  bool m_Unscaled = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;

  static void Describe(engine::TypeBuilder<InstructionTimeWait>& type);
};
