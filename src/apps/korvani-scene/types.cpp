#include "apps/korvani-scene/types.h"

#include "engine/audio/register.h"
#include "engine/scene/register.h"
#include "game/register.h"
#include "kits/save/register.h"
#include "kits/scripting/register.h"
#include "kits/sky/register.h"

namespace tool {

const engine::TypeRegistry& Types() {
  static const engine::TypeRegistry registry = [] {
    engine::TypeRegistry r;
    engine::RegisterSceneTypes(r);
    audio::RegisterAudioTypes(r);
    scripting::RegisterScriptingTypes(r);
    save::RegisterSaveTypes(r);
    sky::RegisterSkyTypes(r);
    RegisterGameTypes(r);
    return r;
  }();
  return registry;
}

}  // namespace tool
