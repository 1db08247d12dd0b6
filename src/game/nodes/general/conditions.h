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

// A car or motorbike is being driven. Reaches the game manager directly.
class IsDriving : public scripting::Condition {
  KORVANI_TYPE(IsDriving, scripting::Condition)

 public:
  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsDriving>& type);
};

// Touch controls are on. Reaches the game manager directly.
class IsMobile : public scripting::Condition {
  KORVANI_TYPE(IsMobile, scripting::Condition)

 public:
  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsMobile>& type);
};

// The tank of the car on m_Vehicle's object holds less than it can: true for any tank not
// full, not only an empty one. Only a car answers; a motorbike is a scene fault.
class IsFuelEmpty : public scripting::Condition {
  KORVANI_TYPE(IsFuelEmpty, scripting::Condition, m_Vehicle)

 public:
  scripting::ObjectField m_Vehicle;

  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsFuelEmpty>& type);
};
