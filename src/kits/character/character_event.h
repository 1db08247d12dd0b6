#pragma once
// The base of trigger events that watch a character: enabled and disabled with their trigger,
// and told then which character they watch, so that they can listen to its motor's signals
// exactly while the trigger is enabled. Content, inside a derived event's settings:
//
//   character: {Self: }        the trigger's own object (the default)
//   character: /Town/Player    any source of an object field
//
// The setting is resolved with the trigger's object as running object and target; the
// character is the CharacterMotor on the object it names.

#include "kits/character/character_motor.h"
#include "kits/scripting/trigger_event.h"
#include "kits/scripting/value_fields.h"

namespace character {

class CharacterEvent : public scripting::TriggerEventNode {
  KORVANI_TYPE(CharacterEvent, scripting::TriggerEventNode, character)

 public:
  scripting::ObjectField character = scripting::ObjectField::Self();

  // The motor the setting names now; none without object or motor.
  CharacterMotor* Watched(const scripting::Trigger& trigger) const;

  void TriggerEnabled(scripting::Trigger& trigger) final { Enabled(trigger, Watched(trigger)); }
  void TriggerDisabled(scripting::Trigger& trigger) final { Disabled(trigger, Watched(trigger)); }

 protected:
  // With the character watched now, which may be none.
  virtual void Enabled(scripting::Trigger&, CharacterMotor*) {}
  virtual void Disabled(scripting::Trigger&, CharacterMotor*) {}
};

}  // namespace character
