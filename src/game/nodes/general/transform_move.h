#pragma once
// Moves one object onto another: to its position and, when asked, its rotation. A body moves
// by the physics at its next step; anything else at once. Both objects are scene data.

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class TransformMovePosition : public scripting::Instruction {
  KORVANI_TYPE(TransformMovePosition, scripting::Instruction, m_Target, m_Reference, m_Rotate)

 public:
  scripting::ObjectField m_Target;
  scripting::ObjectField m_Reference;
  bool m_Rotate = false;

  engine::Task<> Run(scripting::Args args) override;

  static void Describe(engine::TypeBuilder<TransformMovePosition>& type);
};
