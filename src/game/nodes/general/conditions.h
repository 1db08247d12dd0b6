#pragma once
// Conditions on game state that scenes test in their scripts. A value field that names no
// object, or an object without the component asked for, is a scene fault: the check throws
// instead of answering.

#include "kits/scripting/condition.h"
#include "kits/scripting/value_fields.h"

// The shop on m_Shop's object offers a job.
class IsJobAvailable : public scripting::Condition {
  KORVANI_TYPE(IsJobAvailable, scripting::Condition, m_Shop)

 public:
  scripting::ObjectField m_Shop;

  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsJobAvailable>& type);
};

// The player works at the shop on m_Shop's object.
class IsWorkHere : public scripting::Condition {
  KORVANI_TYPE(IsWorkHere, scripting::Condition, m_Shop)

 public:
  scripting::ObjectField m_Shop;

  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsWorkHere>& type);
};
