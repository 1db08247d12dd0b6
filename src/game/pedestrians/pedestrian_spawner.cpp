#include "game/pedestrians/pedestrian_spawner.h"

#include "game/core/game_manager.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

void PedestrianSpawnManager::Describe(engine::TypeBuilder<PedestrianSpawnManager>& type) {
  type.Operation("RunSpawner", &PedestrianSpawnManager::RunSpawner)
      .Operation("SpawnBuyers", &PedestrianSpawnManager::SpawnBuyers);
}
void PedestrianSpawnManager::RegisterPed(engine::SceneObject&) {}
void PedestrianSpawnManager::RemovePedestrian(engine::SceneObject&) {}
void PedestrianSpawnManager::AddSpawnerPoint(PedestrianSpawnerPoint*) {}
void PedestrianSpawnManager::RemoveSpawnerPoint(PedestrianSpawnerPoint*) {}
engine::Transform* PedestrianSpawnManager::GetRandomSpawnAndWaypointTransform(bool) { return nullptr; }
engine::Vec3 PedestrianSpawnManager::GetRandomSpawnAndWaypointVector3(bool) { return engine::Vec3(0); }
void PedestrianSpawnManager::RunSpawner() {}
void PedestrianSpawnManager::SpawnBuyers() {}
void PedestrianSpawnManager::OnStart() {}

void PedestrianSpawnerPoint::Init() {}
void PedestrianSpawnerPoint::OnTriggerEnter(engine::Collider&) {}
void PedestrianSpawnerPoint::OnTriggerExit(engine::Collider&) {}
void PedestrianDestroyer::OnTriggerExit(engine::Collider&) {}

void RandomSpawnPosition::Describe(engine::TypeBuilder<RandomSpawnPosition>& type) {
  type.Operation("RandomizePosition", &RandomSpawnPosition::RandomizePosition);
}
void RandomSpawnPosition::RandomizePosition() {}
void RandomSpawnPosition::OnCreate() {}

}  // namespace Korvani
