#pragma once
// "On Land Store Velocity": each time the watched character lands, writes the speed it came
// down at (m/s) through m_Set, then fires its trigger with the character's object as target.
// It listens only while its trigger is enabled.
//
//   - Trigger:
//       event: {EventCharacterOnLandStoreVelocity: {character: {Self: }, m_Set: {Global: landingSpeed}}}
//       instructions: [...]
//
// A fault in writing (no such variable, one of another kind) is logged with the trigger and
// keeps the instructions from running; the landing itself goes on.

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "kits/character/character_event.h"
#include "kits/scripting/setter_fields.h"

class EventCharacterOnLandStoreVelocity : public character::CharacterEvent {
  KORVANI_TYPE(EventCharacterOnLandStoreVelocity, character::CharacterEvent, m_Set)

 public:
  // A global number variable by name unless the author picks another destination.
  scripting::NumberOutput m_Set = scripting::NumberOutput::Global("");

  // What the motor's landing calls; public so that a landing can be told by hand.
  void Landed(float speed);
  static void Describe(engine::TypeBuilder<EventCharacterOnLandStoreVelocity>& type);

 protected:
  void Enabled(scripting::Trigger& trigger, character::CharacterMotor* watched) override;
  void Disabled(scripting::Trigger& trigger, character::CharacterMotor* watched) override;

 private:
  engine::Ref<scripting::Trigger> trigger_;
  engine::Connection landing_;
};
