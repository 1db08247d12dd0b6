/*
 * Four script instructions share one pattern: resolve the object field, act on the engine, and
 * return an already completed task, so a list is never held up. The pool pair goes through
 * Require, which throws when the field names nothing. The toggle pair goes through SetToggle,
 * which lets a missing toggle pass. Each caption is built from the field as set, without running
 * the node.
 */
#include "game/nodes/general/brisk_nodes.h"

#include "engine/base/errors.h"
#include "engine/scene/pool.h"
#include "engine/ui/widgets.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"

namespace {
// Turns an empty field into an exception whose text starts with the node's title and then
// describes the field, so the faulty node can be found. The field is read once, and the object
// tested is the one returned.
engine::SceneObject& Require(const scripting::ObjectField& field, const scripting::Args& args, const char* node) {
  engine::SceneObject* object = field.Get(args);
  if (!object) throw engine::MissingReferenceError(std::string(node) + ": " + field.Describe() + " names no object");
  return *object;
}

// GetComponent gives null when there is no toggle to switch, and the call then ends silently. On
// and Off differ only in the flag they pass here.
void SetToggle(const scripting::ObjectField& field, const scripting::Args& args, bool on) {
  if (auto* toggle = field.GetComponent<engine::ui::Toggle>(args)) toggle->SetIsOn(on);
}
}  // namespace

engine::Task<> BriskPoolSpawn::Run(scripting::Args args) {
  // Run is an ordinary function, not a coroutine, so a throw here leaves Run itself and no task is
  // returned.
  engine::SceneObject& original = Require(m_GameObject, args, "Brisk Spawn");
  // The pool is looked up through the original's own world, not through args. What Spawn gives
  // back is dropped, so later nodes get no handle to the copy from here.
  engine::ObjectPool::Of(original.world()).Spawn(original);
  return engine::Completed();
}
std::optional<std::string> BriskPoolSpawn::Caption() const { return scripting::Compose("Spawn {0}", m_GameObject); }
void BriskPoolSpawn::Describe(engine::TypeBuilder<BriskPoolSpawn>& type) {
  scripting::NodeEntry(type.Catalogue(), "Brisk Spawn", "Korvani/Brisk/Brisk Spawn", "cube outline", "blue")
      .description = "Brisk Spawn";
}

engine::Task<> BriskPoolDespawn::Run(scripting::Args args) {
  engine::SceneObject& object = Require(m_GameObject, args, "Brisk Despawn");
  engine::ObjectPool::Of(object.world()).Despawn(object, 0);
  return engine::Completed();
}
std::optional<std::string> BriskPoolDespawn::Caption() const { return scripting::Compose("Despawn {0}", m_GameObject); }
void BriskPoolDespawn::Describe(engine::TypeBuilder<BriskPoolDespawn>& type) {
  scripting::NodeEntry(type.Catalogue(), "Brisk Despawn", "Korvani/Brisk/Brisk Despawn", "cube outline", "red")
      .description = "Brisk Despawn";
}

engine::Task<> BriskToggleOn::Run(scripting::Args args) {
  SetToggle(m_BriskToggle, args, true);
  return engine::Completed();
}
std::optional<std::string> BriskToggleOn::Caption() const { return scripting::Compose("Turn On {0}", m_BriskToggle); }
void BriskToggleOn::Describe(engine::TypeBuilder<BriskToggleOn>& type) {
  scripting::NodeEntry(type.Catalogue(), "Brisk Toggle On", "Korvani/Brisk/Brisk Toggle On", "toggle on", "blue")
      .description = "Brisk Toggle On";
}

engine::Task<> BriskToggleOff::Run(scripting::Args args) {
  SetToggle(m_BriskToggle, args, false);
  return engine::Completed();
}
std::optional<std::string> BriskToggleOff::Caption() const { return scripting::Compose("Turn Off {0}", m_BriskToggle); }
void BriskToggleOff::Describe(engine::TypeBuilder<BriskToggleOff>& type) {
  scripting::NodeEntry(type.Catalogue(), "Brisk Toggle Off", "Korvani/Brisk/Brisk Toggle Off", "toggle on", "red")
      .description = "Brisk Toggle Off";
}
