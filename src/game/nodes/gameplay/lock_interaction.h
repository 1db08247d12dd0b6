#pragma once
// Locks or unlocks tap-and-hold interaction with world objects; nothing without a game manager.

#include "kits/scripting/instruction.h"

class LockInteraction : public scripting::Instruction {
  KORVANI_TYPE(LockInteraction, scripting::Instruction, m_State)

 public:
  bool m_State = false;  // true locks, false unlocks

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;

  static void Describe(engine::TypeBuilder<LockInteraction>& type);
};
