/*
 * Resolves the character setting with the trigger's object and looks for a motor on the object
 * found, null if either is missing.
 */
#include "kits/character/character_event.h"

#include "kits/scripting/trigger.h"

namespace character {

CharacterMotor* CharacterEvent::Watched(const scripting::Trigger& trigger) const {
  engine::SceneObject* watched = character.Get(scripting::Args(&trigger.object()));
  return watched ? watched->GetComponent<CharacterMotor>() : nullptr;
}

}  // namespace character
