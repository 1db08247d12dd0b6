#pragma once
// The crowd: a bounded number of pedestrians from the pool, appearing at the spawner points the
// spawner-tag collider (the player) currently stands in, removed when they walk out of a
// destroyer, and sent as customers to the workplaces by their job type on a second timer.

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "game/core/singleton.h"

namespace Korvani {

class PedestrianDestroyer;
class PedestrianSpawnerPoint;
class Shop;

class PedestrianSpawnManager : public Singleton<PedestrianSpawnManager> {
 public:
  std::string pedestrianTag;  // on every pedestrian's collider
  std::string spawnerTag;     // on the collider that switches spawner points on
  float spawnDelay = 1;       // seconds between spawn attempts after the first; above 0
  int maxSpawn = 15;
  int currentSpawned = 0;
  bool wanderToWayPoint = false;  // copied into every spawned pedestrian's waypointSystem
  bool shopIntegration = false;   // a pedestrian bound to a stand point survives a destroyer
  int buyerSpawnTime = 15;        // seconds between customer passes, and before the first
  int buyerSpawnMultiplier = 5;   // a courier order goes out every this many passes
  std::vector<engine::Ref<Shop>> shops;
  engine::Ref<engine::SceneObject> spawnParent;
  std::vector<engine::AssetRef<engine::Template>> pedestrians;
  std::vector<engine::Ref<engine::SceneObject>> pedestriansData;  // live, in spawn order
  std::vector<engine::Ref<PedestrianSpawnerPoint>> spawnerPoints;
  std::vector<engine::Ref<PedestrianSpawnerPoint>> activeSpawnerPoints;
  std::vector<engine::Ref<PedestrianDestroyer>> destroyers;
  int buyerTimeMultiplier = 0;
  KORVANI_TYPE(PedestrianSpawnManager, SingletonBase, pedestrianTag, spawnerTag, spawnDelay, maxSpawn, currentSpawned,
               wanderToWayPoint, shopIntegration, buyerSpawnTime, buyerSpawnMultiplier, shops, spawnParent, pedestrians,
               pedestriansData, spawnerPoints, activeSpawnerPoints, destroyers, buyerTimeMultiplier)
  static void Describe(engine::TypeBuilder<PedestrianSpawnManager>& type);

  // Lists nobody: only SpawnPedestrian lists, so a pedestrian placed by hand stays unlisted
  // and uncounted, and nobody is listed twice.
  void RegisterPed(engine::SceneObject& newPed);
  // Takes a pedestrian that goes back to the pool off the list; only a listed one lowers the
  // count. False when it was not listed.
  bool Forget(engine::SceneObject& ped);
  void RemovePedestrian(engine::SceneObject& ped);
  void AddSpawnerPoint(PedestrianSpawnerPoint* point);
  void RemoveSpawnerPoint(PedestrianSpawnerPoint* point);
  engine::Transform* GetRandomSpawnAndWaypointTransform(bool justActivePoint);
  engine::Vec3 GetRandomSpawnAndWaypointVector3(bool justActivePoint);
  void MaxPedestrians(int max) { maxSpawn = max; }

  // The two repeated calls, public for the call by name.
  void RunSpawner();
  void SpawnBuyers();

 protected:
  void OnStart() override;

 private:
  void Init();
  void InitShopIntegrations();
  void SpawnPedestrian(engine::Transform& point, int pedID);
};

class PedestrianSpawnerPoint : public engine::Component {
 public:
  std::string spawnerTag;  // taken from the spawner at its start
  bool isTriggered = false;
  KORVANI_TYPE(PedestrianSpawnerPoint, engine::Component, spawnerTag, isTriggered)

  void Init();

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

class PedestrianDestroyer : public engine::Component {
 public:
  std::string pedestrianTag;
  KORVANI_TYPE(PedestrianDestroyer, engine::Component, pedestrianTag)

 protected:
  void OnTriggerExit(engine::Collider& other) override;
};

class RandomSpawnPosition : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> transformGroup;
  bool rotateObject = false;
  KORVANI_TYPE(RandomSpawnPosition, engine::Component, transformGroup, rotateObject)
  static void Describe(engine::TypeBuilder<RandomSpawnPosition>& type);

  void RandomizePosition();

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Transform> group_;  // remembered at creation
};

}  // namespace Korvani
