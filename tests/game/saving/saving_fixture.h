#pragma once
// What the saving tests share: every type content may name (with a test's own beside them),
// the real content, and a data folder of each test's own.

#include <functional>

#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/content/content_store.h"
#include "engine/graphics/register.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "engine/scene/register.h"
#include "engine/text/register.h"
#include "engine/ui/register.h"
#include "game/register.h"
#include "kits/character/register.h"
#include "kits/save/register.h"
#include "kits/save/save_fixture.h"
#include "kits/scripting/register.h"
#include "kits/sky/register.h"
#include "kits/touch/register.h"

namespace savingtest {

inline engine::TypeRegistry AllTypes(const std::function<void(engine::TypeRegistry&)>& more = {}) {
  engine::TypeRegistry r;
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
  touch::RegisterTouchTypes(r);
  character::RegisterCharacterTypes(r);
  RegisterGameTypes(r);
  if (more) more(r);
  return r;
}

// AllTypes with the tests' own beside them; defined once for the binary.
const engine::TypeRegistry& TestTypes();

class SavingTest : public savetest::DataFolderTest {
 protected:
  content::ContentStore store{KORVANI_CONTENT_DIR, TestTypes()};
};

}  // namespace savingtest
