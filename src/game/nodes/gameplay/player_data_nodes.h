#pragma once
// The player-stat node: raises one stat, which may level it up.
//
//   - PlayerDataIncreaseValue: {m_ID: 0, m_Value: 5}

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class PlayerDataIncreaseValue : public scripting::Instruction {
  KORVANI_TYPE(PlayerDataIncreaseValue, scripting::Instruction, m_ID, m_Value)

 public:
  scripting::NumberField m_ID;     // the stat's place in the list, truncated toward zero
  scripting::NumberField m_Value;  // taken in single precision

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<PlayerDataIncreaseValue>& type);
};
