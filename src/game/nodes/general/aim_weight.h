#pragma once
// "BrevanIK set AimIK blend": sets how far an aim solver turns its chain, 0 leaving the animated
// pose and 1 aiming fully. A node without its solver is a scene fault.

#include "kits/character/aim_solver.h"
#include "kits/scripting/instruction.h"

class instructionBrevanIKaimWeight : public scripting::Instruction {
  KORVANI_TYPE(instructionBrevanIKaimWeight, scripting::Instruction, m_aimIK, m_IKweight)

 public:
  engine::Ref<character::AimSolver> m_aimIK;
  float m_IKweight = 1;

  engine::Task<> Run(scripting::Args args) override;
  static void Describe(engine::TypeBuilder<instructionBrevanIKaimWeight>& type);
};
