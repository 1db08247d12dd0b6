#include "apps/types/all_types.h"

#include "engine/graphics/register.h"
#include "engine/scene/register.h"
#include "engine/text/register.h"
#include "engine/ui/register.h"
#include "game/register.h"
#include "kits/save/register.h"
#include "kits/scripting/register.h"

namespace apps {

const engine::TypeRegistry& Types() {
  static const engine::TypeRegistry registry = [] {
    engine::TypeRegistry r;
    engine::RegisterSceneTypes(r);
    engine::graphics::RegisterGraphicsTypes(r);
    engine::text::RegisterTextTypes(r);
    engine::ui::RegisterUiTypes(r);
    scripting::RegisterScriptingTypes(r);
    save::RegisterSaveTypes(r);
    RegisterGameTypes(r);
    return r;
  }();
  return registry;
}

}  // namespace apps
