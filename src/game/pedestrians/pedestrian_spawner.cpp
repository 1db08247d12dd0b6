/*
 * Keeps a crowd of pooled pedestrians near the spawner points that are currently triggered, and
 * turns random members of it into shop customers. OnStart collects the points and destroyers,
 * hands them their tags and starts two repeating calls: RunSpawner adds to the crowd, SpawnBuyers
 * sends customers out. Points enter and leave activeSpawnerPoints through their own triggers, and
 * destroyers remove pedestrians that leave their zone. pedestriansData and currentSpawned change
 * together, in SpawnPedestrian and Forget, and must stay in step because the count is what
 * maxSpawn limits. RandomSpawnPosition stands apart and moves its own object to a random place of
 * a group.
 */
#include "game/pedestrians/pedestrian_spawner.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "game/core/game_manager.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

namespace {
constexpr double kFirstSpawn = 5;  // seconds after start before the first spawn attempt

// Gives the element at the index, or none when the index is past the end or the reference there is
// empty.
template <class T>
T* FirstOrNone(std::vector<engine::Ref<T>>& list, std::size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}
}  // namespace

// CallRepeating starts these operations by name, so a string changed here has to change there too.
void PedestrianSpawnManager::Describe(engine::TypeBuilder<PedestrianSpawnManager>& type) {
  type.Operation("RunSpawner", &PedestrianSpawnManager::RunSpawner)
      .Operation("SpawnBuyers", &PedestrianSpawnManager::SpawnBuyers);
}

// Start -----------------------------------------------------------------------------------------

void PedestrianSpawnManager::OnStart() {
  spawnerPoints.clear();
  // Inactive points and destroyers are collected as well, so that they already have their tags
  // when they are switched on later.
  for (auto* point : world().FindComponents<PedestrianSpawnerPoint>(engine::Search::IncludeInactive))
    spawnerPoints.emplace_back(point);
  destroyers.clear();
  for (auto* destroyer : world().FindComponents<PedestrianDestroyer>(engine::Search::IncludeInactive))
    destroyers.emplace_back(destroyer);
  // Needs both lists filled, because it passes the tags on to their members.
  Init();
  InitShopIntegrations();
}

void PedestrianSpawnManager::Init() {
  for (auto& point : spawnerPoints)
    if (point) point->Init();
  for (auto& destroyer : destroyers)
    if (destroyer) destroyer->pedestrianTag = pedestrianTag;
  // One of each kind made ahead of need, so the first real spawn costs no creation; these are
  // neither listed nor counted.
  engine::Transform* parent = spawnParent ? &spawnParent->transform() : nullptr;
  for (auto& from : pedestrians) {
    if (!from) continue;
    engine::SceneObject& ped =
        engine::ObjectPool::Of(world()).Spawn(*from, engine::Vec3(0), engine::Quat(1, 0, 0, 0), parent);
    // The count does not rise in this loop, so all the objects made ahead get the same number;
    // SpawnPedestrian names its own spawns again.
    ped.SetName(fmt::format("Pedestrian {0}", currentSpawned));
    if (auto* behaviour = ped.GetComponent<AIBehaviour>()) behaviour->DestroySelf();
    else engine::ObjectPool::Of(world()).Despawn(ped);
  }
  if (spawnDelay <= 0) {
    engine::log::Error("{}: spawnDelay must be above 0; the crowd spawns once a second", object().Path());
    spawnDelay = 1;
  }
  CallRepeating("RunSpawner", kFirstSpawn, spawnDelay);
}

// The first pass comes one full buyerSpawnTime after the start, which gives the crowd time to
// form; a pass that finds no pedestrians sends nobody.
void PedestrianSpawnManager::InitShopIntegrations() { CallRepeating("SpawnBuyers", buyerSpawnTime, buyerSpawnTime); }

// Spawning --------------------------------------------------------------------------------------

void PedestrianSpawnManager::RunSpawner() {
  // One attempt adds at most one pedestrian. An attempt that draws an unusable point is dropped,
  // not repeated with another point; the next one comes after spawnDelay.
  if (currentSpawned >= maxSpawn || activeSpawnerPoints.empty()) return;
  const int pick = world().random().Range(0, static_cast<int>(activeSpawnerPoints.size()));
  PedestrianSpawnerPoint* point = FirstOrNone(activeSpawnerPoints, static_cast<std::size_t>(pick));
  // isTriggered is tested although the point is listed: a point entered by two colliders is listed
  // twice, and after the first exit one entry remains while the flag is already false.
  if (point && point->isTriggered && !pedestrians.empty()) SpawnPedestrian(point->transform(), -1);
}

// A negative pedID draws a random kind, any other is an index into pedestrians and goes through
// the checked at(). The list must not be empty, which RunSpawner sees to. An empty slot spawns
// nothing and leaves the count as it was.
void PedestrianSpawnManager::SpawnPedestrian(engine::Transform& point, int pedID) {
  if (pedID < 0) pedID = world().random().Range(0, static_cast<int>(pedestrians.size()));
  const engine::Template* from = pedestrians.at(static_cast<std::size_t>(pedID)).get();
  if (!from) return;
  engine::Transform* parent = spawnParent ? &spawnParent->transform() : nullptr;
  engine::SceneObject& ped = engine::ObjectPool::Of(world()).Spawn(*from, point.position(), point.rotation(), parent);
  // The number is the count before this spawn, so it is no unique key: with five listed the last
  // was "Pedestrian 4", and if one of them leaves, the next spawn is "Pedestrian 4" again.
  ped.SetName(fmt::format("Pedestrian {0}", currentSpawned));
  if (auto* behaviour = ped.GetComponent<AIBehaviour>()) behaviour->waypointSystem = wanderToWayPoint;
  pedestriansData.emplace_back(&ped);
  currentSpawned += 1;
}

// Only the spawner lists a pedestrian, in SpawnPedestrian, which runs after the mover's own
// initialisation: a pedestrian placed in the scene by hand is neither listed nor counted, and
// nobody is ever listed twice.
void PedestrianSpawnManager::RegisterPed(engine::SceneObject&) {}

// Matches by object identity and lowers the count only when an entry was really erased. Calling it
// for an unlisted pedestrian, or twice for the same one, therefore changes nothing and returns
// false.
bool PedestrianSpawnManager::Forget(engine::SceneObject& ped) {
  const auto listed = std::find_if(pedestriansData.begin(), pedestriansData.end(),
                                   [&](const engine::Ref<engine::SceneObject>& o) { return o.get() == &ped; });
  if (listed == pedestriansData.end()) return false;
  pedestriansData.erase(listed);
  currentSpawned -= 1;
  return true;
}

void PedestrianSpawnManager::RemovePedestrian(engine::SceneObject& ped) {
  if (!ped.activeInHierarchy()) return;  // already gone back to the pool
  AIBehaviour* behaviour = ped.GetComponent<AIBehaviour>();
  // With shopIntegration on, a pedestrian bound to a stand point stays even outside the zone;
  // otherwise its shop would lose a customer in mid-order or in the queue.
  if (shopIntegration && behaviour && behaviour->aIDestination) return;
  // Only a listed pedestrian lowers the count (DestroySelf or Forget does that).
  if (behaviour) return behaviour->DestroySelf();
  // Reached only by objects without an AIBehaviour, which have no DestroySelf to take them off the
  // list.
  Forget(ped);
  engine::ObjectPool::Of(world()).Despawn(ped);
}

// Customers -------------------------------------------------------------------------------------

void PedestrianSpawnManager::SpawnBuyers() {
  buyerTimeMultiplier += 1;
  // The courier pass goes to the courier shop where the player works; the shared count is
  // spent once per due pass whatever happens.
  bool courierDue = false;
  // With buyerSpawnMultiplier at 3, counting from 0, the passes count 1, 2, 3; the third is due
  // and sets the count back to 0.
  if (buyerTimeMultiplier >= buyerSpawnMultiplier) {
    courierDue = true;
    buyerTimeMultiplier = 0;
  }
  for (auto& shopRef : shops) {
    Shop* shop = shopRef.get();
    if (!shop || pedestriansData.empty()) continue;
    // Each shop draws for itself, so one pass may pick the same pedestrian for two shops.
    const int pick = world().random().Range(0, static_cast<int>(pedestriansData.size()));
    engine::SceneObject* ped = pedestriansData[static_cast<std::size_t>(pick)].get();
    // A draw that hits an inactive pedestrian or one without AIBehaviour gives no buyer; the shop
    // then goes without until a later pass.
    AIBehaviour* buyer = ped && ped->activeInHierarchy() ? ped->GetComponent<AIBehaviour>() : nullptr;
    switch (shop->jobType) {
      case ShopManager::JobType::Waiters:
      case ShopManager::JobType::Cashier:
        if (AIDestination* point = shop->GetEmptyDestination(AIDestination::DestinationType::Default))
          if (buyer) buyer->SetDestination(point);
        break;
      case ShopManager::JobType::Courier:
        if (courierDue && shop->isWorkHere) {
          // Cleared before the buyer is checked, so the first courier shop in the list where the
          // player works uses up the pass, even if its draw gave nobody.
          courierDue = false;
          if (buyer) buyer->AIBuyItemWithoutDestination(shop);
        }
        break;
      case ShopManager::JobType::Taxi:
        // No customer is sent while a passenger is on the ride, because
        // AITravelDestination::InitPickup would refuse to arm the marker for a second one.
        if (AIDestination* point = shop->GetEmptyDestination(AIDestination::DestinationType::Default))
          if (buyer && !shop->aIPassenger) buyer->SetDestination(point);
        break;
      default: break;
    }
  }
}

// Spawner points --------------------------------------------------------------------------------

void PedestrianSpawnManager::AddSpawnerPoint(PedestrianSpawnerPoint* point) { activeSpawnerPoints.emplace_back(point); }

// Takes out one entry per call, the counterpart of AddSpawnerPoint adding one per enter. A point
// that is not listed is ignored.
void PedestrianSpawnManager::RemoveSpawnerPoint(PedestrianSpawnerPoint* point) {
  const auto first = std::find_if(activeSpawnerPoints.begin(), activeSpawnerPoints.end(),
                                  [&](const engine::Ref<PedestrianSpawnerPoint>& p) { return p.get() == point; });
  if (first != activeSpawnerPoints.end()) activeSpawnerPoints.erase(first);
}

// Returns none when the chosen list is empty or the drawn point no longer exists, so callers have
// to check the result.
engine::Transform* PedestrianSpawnManager::GetRandomSpawnAndWaypointTransform(bool justActivePoint) {
  auto& from = justActivePoint ? activeSpawnerPoints : spawnerPoints;
  if (from.empty()) return nullptr;
  const int pick = world().random().Range(0, static_cast<int>(from.size()));
  PedestrianSpawnerPoint* point = FirstOrNone(from, static_cast<std::size_t>(pick));
  return point ? &point->transform() : nullptr;
}

// Falls back to the world origin when there is no point. A caller that must tell this from a real
// point at the origin should use the Transform variant.
engine::Vec3 PedestrianSpawnManager::GetRandomSpawnAndWaypointVector3(bool justActivePoint) {
  engine::Transform* point = GetRandomSpawnAndWaypointTransform(justActivePoint);
  return point ? point->position() : engine::Vec3(0);
}

// Called from the manager's Init; the trigger handlers below compare against this copy of the tag.
void PedestrianSpawnerPoint::Init() { spawnerTag = PedestrianSpawnManager::Instance().spawnerTag; }

void PedestrianSpawnerPoint::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(spawnerTag)) return;
  isTriggered = true;
  PedestrianSpawnManager::Instance().AddSpawnerPoint(this);
}

void PedestrianSpawnerPoint::OnTriggerExit(engine::Collider& other) {
  if (!other.object().CompareTag(spawnerTag)) return;
  isTriggered = false;
  PedestrianSpawnManager::Instance().RemoveSpawnerPoint(this);
}

// Works on exit, not on enter: the trigger encloses the area where pedestrians may live, and
// leaving it removes them.
void PedestrianDestroyer::OnTriggerExit(engine::Collider& other) {
  if (other.object().CompareTag(pedestrianTag)) PedestrianSpawnManager::Instance().RemovePedestrian(other.object());
}

// Random placement ------------------------------------------------------------------------------

void RandomSpawnPosition::Describe(engine::TypeBuilder<RandomSpawnPosition>& type) {
  type.Operation("RandomizePosition", &RandomSpawnPosition::RandomizePosition);
}

void RandomSpawnPosition::OnCreate() {
  group_ = transformGroup ? &transformGroup->transform() : nullptr;
  // The move is put off, so the object first appears at its scene position; the name must match
  // the one registered in Describe.
  CallLater("RandomizePosition", 0.3);
}

// Without a group, or with an empty one, the object stays where it is. With four children the pick
// is 0 to 3, and nothing reserves a place, so two objects sharing a group may land on the same
// one.
void RandomSpawnPosition::RandomizePosition() {
  engine::Transform* group = group_.get();
  if (!group || group->childCount() == 0) return;
  const int pick = world().random().Range(0, static_cast<int>(group->childCount()));
  engine::Transform& place = *group->GetChild(static_cast<std::size_t>(pick));
  transform().SetPosition(place.position());
  if (rotateObject) transform().SetEulerAngles(place.eulerAngles());
}

}  // namespace Korvani
