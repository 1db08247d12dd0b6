/*
 * Builds a registry of the scene, physics, touch, character, scripting, save and game types on the
 * first call to Types, then returns that same constant object on later calls.
 */
#include "apps/korvani-scene/types.h"

#include "engine/physics/register.h"
#include "engine/scene/register.h"
#include "game/register.h"
#include "kits/character/register.h"
#include "kits/save/register.h"
#include "kits/scripting/register.h"
#include "kits/touch/register.h"

namespace tool {

const engine::TypeRegistry& Types() {
  static const engine::TypeRegistry registry = [] {
    engine::TypeRegistry r;
    engine::RegisterSceneTypes(r);
    engine::RegisterPhysicsTypes(r);
    touch::RegisterTouchTypes(r);
    character::RegisterCharacterTypes(r);
    scripting::RegisterScriptingTypes(r);
    save::RegisterSaveTypes(r);
    RegisterGameTypes(r);
    return r;
  }();
  return registry;
}

}  // namespace tool
