#pragma once
// "Full Body Biped IK Set": switches a figure's IK on or off and gives its body, hands and feet
// their targets and weights, one weight serving both position and rotation. A target field
// that names no object clears that effector's target; a figure without IK is quietly skipped,
// but an m_Instance that names no object is a scene fault.

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class FullBodyBipedIKSettings : public scripting::Instruction {
  KORVANI_TYPE(FullBodyBipedIKSettings, scripting::Instruction, m_Instance, m_Active, m_BodyTarget, m_BodyWeight,
               m_LeftHandTarget, m_LeftHandWeight, m_RightHandTarget, m_RightHandWeight, m_LeftFootTarget,
               m_LeftFootWeight, m_RightFootTarget, m_RightFootWeight)

 public:
  scripting::ObjectField m_Instance;  // the figure's object, or one above it
  bool m_Active = true;
  scripting::ObjectField m_BodyTarget;
  float m_BodyWeight = 0;
  scripting::ObjectField m_LeftHandTarget;
  float m_LeftHandWeight = 0;
  scripting::ObjectField m_RightHandTarget;
  float m_RightHandWeight = 0;
  scripting::ObjectField m_LeftFootTarget;
  float m_LeftFootWeight = 0;
  scripting::ObjectField m_RightFootTarget;
  float m_RightFootWeight = 0;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Full Body Biped IK Set"; }
  static void Describe(engine::TypeBuilder<FullBodyBipedIKSettings>& type);
};
