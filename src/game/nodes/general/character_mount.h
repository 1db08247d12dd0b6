#pragma once
// Mounting and unmounting a character: mounting takes it out of collision handling (its
// controller stops detecting collisions and, with its motor, is switched off), so that a
// vehicle can carry it; unmounting puts all three back. An unset m_Character is the object
// tagged "Player". A character without a controller is left alone, without an error.
//
//   - InstructionCharacterMount: {m_Character: /Town/Player}

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class InstructionCharacterMount : public scripting::Instruction {
  KORVANI_TYPE(InstructionCharacterMount, scripting::Instruction, m_Character)

 public:
  scripting::ObjectField m_Character;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<InstructionCharacterMount>& type);
};

class InstructionCharacterUnmount : public scripting::Instruction {
  KORVANI_TYPE(InstructionCharacterUnmount, scripting::Instruction, m_Character)

 public:
  scripting::ObjectField m_Character;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<InstructionCharacterUnmount>& type);
};
