/*
 * Answers scene lookups from the game manager's present state. Each object getter supplies a
 * static Answer, to which the shared base forwards its reads; the shot getter implements Get
 * itself. Nothing is cached here, so a changed player or vehicle shows at the next read.
 */
#include "game/nodes/general/manager_getters.h"

#include <memory>

#include "game/core/game_manager.h"
#include "kits/scripting/catalogue.h"
#include "kits/scripting/component_lookup.h"

namespace {
using Korvani::GameManager;
}  // namespace

engine::SceneObject* GetPlayerObject::Answer() { return GameManager::Instance().player.get(); }
void GetPlayerObject::Describe(engine::TypeBuilder<GetPlayerObject>& type) {
  scripting::NodeEntry(type.Catalogue(), "Player", "Korvani/Player", "character", "blue");
}

engine::SceneObject* GetPlayerModel::Answer() { return GameManager::Instance().playerModel.get(); }
void GetPlayerModel::Describe(engine::TypeBuilder<GetPlayerModel>& type) {
  scripting::NodeEntry(type.Catalogue(), "Player Model", "Korvani/Player Model", "character state", "blue");
}

// Starts from the manager's own scene object rather than from one of its fields, so it needs no
// setting.
engine::SceneObject* GetParentOfGameManager::Answer() { return GameManager::Instance().object().parent(); }
void GetParentOfGameManager::Describe(engine::TypeBuilder<GetParentOfGameManager>& type) {
  scripting::NodeEntry(type.Catalogue(), "Parent Of Game Manager", "Korvani/Parent Of Game Manager", "engine logo",
                       "yellow");
}

engine::SceneObject* GetVehicleGameObject::Answer() { return GameManager::Instance().GetCurrentVehicle(); }
void GetVehicleGameObject::Describe(engine::TypeBuilder<GetVehicleGameObject>& type) {
  scripting::NodeEntry(type.Catalogue(), "Current Vehicle", "Korvani/Current Vehicle", "engine logo", "blue");
}

// The arguments are ignored: the shot is the same whichever trigger or target asks.
scripting::CameraShot* GetMainShot::Get(const scripting::Args&) const {
  return scripting::LookupComponent<scripting::CameraShot>(GameManager::Instance().mainShot.get());
}
// Unlike the object getters' Create, which gives an empty field, this one gives a field that
// already holds the getter.
scripting::ShotField GetMainShot::Create() { return scripting::ShotField::FromGetter(std::make_unique<GetMainShot>()); }
void GetMainShot::Describe(engine::TypeBuilder<GetMainShot>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  scripting::NodeEntry(c, "Main Shot", "Korvani/Main Shot", "camera shot", "blue");
  // NodeEntry has no parameter for the overlay, so it is set separately.
  c.iconOverlay = "dot";
}
