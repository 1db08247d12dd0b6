/*
 * Getters that let script fields read values from an AI destination point or from the pedestrian
 * spawner. The three destination getters find the point's component through PointOn and follow one
 * of its members; the spawner getter reads a shared instance and needs no input object. When a
 * link is missing, the object getters return null and the index getter returns -1.
 */
#include "game/nodes/general/stand_point_getters.h"

#include <memory>

#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "kits/scripting/catalogue.h"
#include "kits/scripting/component_lookup.h"

namespace {
// Null means the lookup found no such component; each caller turns that into its own empty answer.
Korvani::AIDestination* PointOn(engine::SceneObject* object) {
  return scripting::LookupComponent<Korvani::AIDestination>(object);
}
}  // namespace

engine::SceneObject* GetAIDestinationCharacter::GetFor(engine::SceneObject* from) const {
  Korvani::AIDestination* point = PointOn(from);
  // Null stands both for no point and for a point without a character, so callers can't tell the
  // two apart.
  return point ? point->aiCharacter.get() : nullptr;
}
scripting::ObjectField GetAIDestinationCharacter::Create() {
  // The field is given ownership of a new getter on each call, so no two fields share one.
  return scripting::ObjectField::FromGetter(std::make_unique<GetAIDestinationCharacter>());
}
void GetAIDestinationCharacter::Describe(engine::TypeBuilder<GetAIDestinationCharacter>& type) {
  scripting::NodeEntry(type.Catalogue(), "AI Destination Character", "Korvani/AI Destination Character", "character",
                       "yellow");
}

engine::SceneObject* GetAIDestinationShop::GetFor(engine::SceneObject* from) const {
  Korvani::AIDestination* point = PointOn(from);
  Korvani::Shop* shop = point ? point->shopDestination.get() : nullptr;
  // The point refers to the shop component, while the field needs a scene object, hence the step
  // to its owner.
  return shop ? &shop->object() : nullptr;
}
scripting::ObjectField GetAIDestinationShop::Create() {
  return scripting::ObjectField::FromGetter(std::make_unique<GetAIDestinationShop>());
}
void GetAIDestinationShop::Describe(engine::TypeBuilder<GetAIDestinationShop>& type) {
  scripting::NodeEntry(type.Catalogue(), "AI Destination Shop", "Korvani/AI Destination Shop", "computer", "green");
}

double GetAIDestinationIndex::Get(const scripting::Args& args) const {
  Korvani::AIDestination* point = PointOn(m_AIDestination.Get(args));
  // -1 keeps a missing point distinct from index 0.
  return point ? static_cast<double>(point->index) : -1.0;
}
void GetAIDestinationIndex::Describe(engine::TypeBuilder<GetAIDestinationIndex>& type) {
  scripting::NodeEntry(type.Catalogue(), "AI Destination Index", "Korvani/AI Destination Index", "number", "blue");
}

engine::SceneObject* GetParentOfPedSpawner::SceneReference() const {
  // Read afresh on each call, so a changed parent is seen at once.
  return Korvani::PedestrianSpawnManager::Instance().spawnParent.get();
}
void GetParentOfPedSpawner::Describe(engine::TypeBuilder<GetParentOfPedSpawner>& type) {
  scripting::NodeEntry(type.Catalogue(), "Parent Of Ped Spawner", "Korvani/Parent Of Ped Spawner", "engine logo",
                       "yellow");
}
