/*
 * Mounting and unmounting are one operation with a flag: both instructions call SetMounted, which
 * finds the character and sets three switches to the opposite of that flag. CharacterOf decides
 * which object is meant and Described names the same choice in captions, so the two must agree on
 * what counts as an unset field. Nothing about the earlier state is stored.
 */
#include "game/nodes/general/character_mount.h"

#include "engine/scene/world.h"
#include "kits/character/character_controller.h"
#include "kits/character/character_motor.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"
#include "kits/scripting/hotspot.h"

namespace {
// Falls back to the player only for a Pick field with no scene reference. A field with another
// source that yields nothing gives null instead, and the node then does nothing rather than
// mounting the player by surprise.
engine::SceneObject* CharacterOf(const scripting::ObjectField& field, const scripting::Args& args) {
  const bool unset = field.source() == scripting::ObjectField::Source::Pick && !field.SceneReference();
  if (!unset) return field.Get(args);
  // Roots are searched in the world's order and the first player found wins, so with several
  // players that order decides.
  for (engine::SceneObject* root : scripting::WorldOf(args).roots())
    if (engine::SceneObject* player = scripting::FindPlayerIn(*root)) return player;
  return nullptr;
}

// The motor is what moves a character; without one there is no character to mount.
void SetMounted(const scripting::ObjectField& field, const scripting::Args& args, bool mounted) {
  engine::SceneObject* character = CharacterOf(field, args);
  if (!character) return;
  auto* motor = character->GetComponent<character::CharacterMotor>();
  auto* controller = character->GetComponent<character::CharacterController>();
  // Both components are fetched before anything is changed, so a character missing either one is
  // left exactly as it was, never half switched.
  if (!motor || !controller) return;
  // With mounted true all three become false; with mounted false all become true. Unmounting
  // therefore also enables a motor or controller that was already off before the mount.
  controller->detectCollisions = !mounted;
  controller->SetEnabled(!mounted);
  motor->SetEnabled(!mounted);
}

std::string Described(const scripting::ObjectField& field) {
  // The same test as in CharacterOf. If one changes without the other, the caption would name a
  // different object from the one Run acts on.
  const bool unset = field.source() == scripting::ObjectField::Source::Pick && !field.SceneReference();
  return unset ? std::string("Player") : field.Describe();
}
}  // namespace

engine::Task<> InstructionCharacterMount::Run(scripting::Args args) {
  SetMounted(m_Character, args, true);
  return engine::Completed();
}
std::optional<std::string> InstructionCharacterMount::Caption() const {
  return scripting::Compose("Mount {0}", Described(m_Character));
}
void InstructionCharacterMount::Describe(engine::TypeBuilder<InstructionCharacterMount>& type) {
  engine::CatalogueInfo& entry = scripting::NodeEntry(type.Catalogue(), "Mount Character",
                                                      "Characters/Animation/Mount Character", "character state", "red");
  entry.description = "Disable collision detection for Character";
  entry.keywords = {"Mount", "Player", "Characters", "Collision"};
  entry.parameterHelp = {{"Character", "Target character for disable collision detection"}};
}

engine::Task<> InstructionCharacterUnmount::Run(scripting::Args args) {
  SetMounted(m_Character, args, false);
  return engine::Completed();
}
std::optional<std::string> InstructionCharacterUnmount::Caption() const {
  return scripting::Compose("Unmount {0}", Described(m_Character));
}
void InstructionCharacterUnmount::Describe(engine::TypeBuilder<InstructionCharacterUnmount>& type) {
  engine::CatalogueInfo& entry = scripting::NodeEntry(
      type.Catalogue(), "Unmount Character", "Characters/Animation/Unmount Character", "character state", "blue");
  entry.description = "Enable collision detection for Character";
  entry.keywords = {"Unmount", "Mount", "Player", "Characters", "Collision"};
  entry.parameterHelp = {{"Character", "Target character for enable collision detection"}};
}
