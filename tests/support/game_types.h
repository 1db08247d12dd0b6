#pragma once
// The types a test world of the game knows: the engine's, those of the kits the game stands on,
// and the game's own, with a test's own types on top. One registry for each set of own types.

#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/graphics/register.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "engine/scene/register.h"
#include "engine/scene/type_info.h"
#include "engine/text/register.h"
#include "engine/ui/register.h"
#include "game/register.h"
#include "kits/scripting/register.h"
#include "kits/sky/register.h"
#include "kits/touch/register.h"

namespace testsupport {

template <typename... Own>
const engine::TypeRegistry& GameTypes() {
  static const engine::TypeRegistry types = [] {
    engine::TypeRegistry t;
    engine::RegisterSceneTypes(t);
    engine::graphics::RegisterGraphicsTypes(t);
    engine::text::RegisterTextTypes(t);
    engine::ui::RegisterUiTypes(t);
    engine::RegisterPhysicsTypes(t);
    engine::RegisterNavigationTypes(t);
    engine::RegisterAnimationTypes(t);
    audio::RegisterAudioTypes(t);
    scripting::RegisterScriptingTypes(t);
    sky::RegisterSkyTypes(t);
    touch::RegisterTouchTypes(t);
    RegisterGameTypes(t);
    (t.Add<Own>(), ...);
    return t;
  }();
  return types;
}

}  // namespace testsupport
