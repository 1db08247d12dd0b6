#pragma once
// The two nodes that play an animation and may wait for it, in game time or unscaled time.
//
// "Play State Name" asks the state animator on the named object for a state and, when told to
// wait, waits the state's length as the animator reports it right after the play. An object
// without an animator is skipped, unless the node must wait: then it is a scene fault.
//
// "Play Animation" prefers a cross-fading ClipBlender (on the object, else the first below it)
// and waits its clip's length only when told to; else a ClipPlayer (likewise found) plays the
// clip from its start, and the node always waits the length that the player's clip set gives
// that name, the last entry of the name winning and no entry giving 0. Neither wait heeds the
// speed: a clip at speed 2 still waits its full length.

#include <string>

#include "kits/scripting/instruction.h"
#include "kits/scripting/time_wait.h"
#include "kits/scripting/value_fields.h"

class AnimatorPlayStatename : public scripting::Instruction {
  KORVANI_TYPE(AnimatorPlayStatename, scripting::Instruction, m_Animator, m_StateName, m_WaitToComplete, m_Mode)

 public:
  scripting::ObjectField m_Animator;
  std::string m_StateName;
  bool m_WaitToComplete = false;
  scripting::TimeMode m_Mode = scripting::TimeMode::GameTime;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Play " + m_StateName; }
  static void Describe(engine::TypeBuilder<AnimatorPlayStatename>& type);
};

class MPlayAnimation : public scripting::Instruction {
  KORVANI_TYPE(MPlayAnimation, scripting::Instruction, m_Animation, m_AnimationName, m_Speed, m_WaitToComplete, m_Mode)

 public:
  scripting::ObjectField m_Animation;
  std::string m_AnimationName;
  float m_Speed = 1;
  bool m_WaitToComplete = false;
  scripting::TimeMode m_Mode = scripting::TimeMode::GameTime;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Play " + m_AnimationName; }
  static void Describe(engine::TypeBuilder<MPlayAnimation>& type);
};
