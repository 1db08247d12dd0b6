/*
 * Gathers the component types of the engine, the kits and the game into one registry, which the
 * content store, the world and the content checker all take. It is built on first use and constant
 * from then on.
 */
#include "apps/types/all_types.h"

#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/graphics/register.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "engine/scene/register.h"
#include "engine/text/register.h"
#include "engine/ui/register.h"
#include "game/register.h"
#include "kits/ads/register.h"
#include "kits/character/register.h"
#include "kits/looks/register.h"
#include "kits/save/register.h"
#include "kits/scripting/register.h"
#include "kits/sky/register.h"
#include "kits/touch/register.h"

namespace apps {

// Adds to the caller's registry instead of making one; a new module's types need their line here
// to reach Types.
void RegisterAllTypes(engine::TypeRegistry& r) {
  engine::RegisterSceneTypes(r);
  engine::graphics::RegisterGraphicsTypes(r);
  engine::text::RegisterTextTypes(r);
  engine::ui::RegisterUiTypes(r);
  engine::RegisterPhysicsTypes(r);
  engine::RegisterNavigationTypes(r);
  engine::RegisterAnimationTypes(r);
  audio::RegisterAudioTypes(r);
  scripting::RegisterScriptingTypes(r);
  save::RegisterSaveTypes(r);
  sky::RegisterSkyTypes(r);
  ads::RegisterAdsTypes(r);
  touch::RegisterTouchTypes(r);
  character::RegisterCharacterTypes(r);
  looks::RegisterLooksTypes(r);
  RegisterGameTypes(r);
}

const engine::TypeRegistry& Types() {
  // A static local is initialised once, even if threads race to the first call. It lives until the
  // program ends, so callers may keep its address, as the world options do.
  static const engine::TypeRegistry registry = [] {
    engine::TypeRegistry r;
    RegisterAllTypes(r);
    return r;
  }();
  return registry;
}

}  // namespace apps
