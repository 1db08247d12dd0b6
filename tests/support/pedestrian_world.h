#pragma once
// A small walkable world for the pedestrians: a 30 m square floor with its navigation mesh, a
// warung with three stand points whose lists use the real queue nodes, a crowd spawner with two
// spawner points under the player and a destroyer zone, and the game's managers beside them.
// The world is YAML (as a scene would say it), built from one template; stepped by hand.
//
// Stand-point lists: on arrival the counter takes the order ("Start Queue Order"; the other
// points do nothing with it); when a point's business ends it waits a moment and then moves
// the queue ("Start Queue Destination"): the point ahead is freed only after the list of the
// point behind has started.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/base/log.h"
#include "engine/content/yaml_reader.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/builder.h"
#include "engine/scene/pool.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "kits/save/data_folder.h"
#include "support/assets_by_path.h"
#include "support/game_types.h"
#include "support/note_node.h"

namespace pedtest {

using Korvani::AIBehaviour;
using Korvani::AIDestination;
using Korvani::AIInterface;
using Korvani::PedestrianSpawnManager;
using Korvani::Shop;

using testsupport::Note;  // counts the runs of a stand point's list, by the point's name

inline const engine::TypeRegistry& Types() { return testsupport::GameTypes<Note>(); }

inline engine::DataNode Yaml(const std::string& text, const char* file) {
  engine::Diagnostics diagnostics;
  auto node = content::ParseYaml(text, file, diagnostics);
  if (!node) throw std::runtime_error("broken test YAML in " + std::string(file));
  return *node;
}

// The game side of a town pedestrian, without a figure.
inline const char* kWalker = R"(
name: Walker
tag: Pedestrian
components:
  - Rigidbody: {isKinematic: true, useGravity: false}
  - CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
  - NavAgent: {speed: 1.4, radius: 0.3, avoidancePriority: 10}
  - Hotspot: {radius: 2}
  - AIBehaviour:
      waypointSystem: false
      wanderRadius: 8
      stopDistance: 0.4  # the crowd keeps a standing queue a little apart
      animIdle: [{animation: idle, agentSpeed: 0}]
      animWalk: [{animation: walk, agentSpeed: 1.4}]
  - AIInterface:
      orderInterfaceHotSpot: .
      orderInterface: ./Bubble
      orderTimeout: ./Bubble/Bar
      orderName: ./Bubble/Name
      goldPurchased: ./Gold
      goldPurchasedText: ./Gold/Text
      diamondPurchased: ./Diamond
      diamondPurchasedText: ./Diamond/Text
children:
  - name: Bubble
    active: false
    children:
      - {name: Bar, components: [Image: {fill: Horizontal, fillAmount: 0}]}
      - {name: Name, components: [Label: {}]}
  - name: Gold
    active: false
    children: [{name: Text, components: [Label: {}]}]
  - name: Diamond
    active: false
    children: [{name: Text, components: [Label: {}]}]
)";

inline const char* kWorld = R"(
name: Plaza
children:
  - name: Ground
    components:
      - NavSurface: {size: [40, 6, 40]}
    children:
      - name: Floor
        position: [0, -0.1, 0]
        components: [BoxCollider: {size: [30, 0.2, 30]}]
  - name: Warung
    position: [0, 0, 6]
    components:
      - Shop:
          m_ShopName: Warung
          isWorkHere: true
          closeTime: 24
          jobType: Waiters
          buyerTimeOut: 30
          sallaryPerItem: 5
          itemSpawnDelay: 0
          groupAIDestination: ./Queue
          itemSpawnPositions: [./Counter Top]
          m_ShopData: [{category: Drinks, items: [test/tea]}]
    children:
      - {name: Counter Top, position: [0, 1, 1]}
      - name: Queue
        children:
          - name: Counter
            components:
              - AIDestination: &point
                  onReachActions:
                    - AIDestinationStartQueueOrder: {m_AIDestination: {Self: }}
                  onFinishActions:
                    - InstructionTimeWait: {m_Seconds: 0.5}
                    - AIDestinationStartQueue: {m_AIDestination: {Self: }}
          - name: Second
            position: [0, 0, -1.5]
            components: [AIDestination: *point]
          - name: Third
            position: [0, 0, -3]
            components: [AIDestination: *point]
  # Two courier workplaces: their customers order where they stand.
  - name: Depot A
    position: [-6, 0, 8]
    components:
      - Shop: &depot
          m_ShopName: Depot
          closeTime: 24
          jobType: Courier
          itemSpawnDelay: 0
          itemSpawnPositions: [.]
          m_ShopData: [{category: Parcels, items: [test/tea]}]
  - name: Depot B
    position: [6, 0, 8]
    components: [Shop: *depot]
  - name: People
  - name: Crowd
    components:
      - PedestrianSpawnManager:
          pedestrianTag: Pedestrian
          spawnerTag: Player
          spawnDelay: 2
          maxSpawn: 6
          shopIntegration: true
          shops: [../Warung, ../Depot A, ../Depot B]
          spawnParent: ../People
          pedestrians: [test/walker]
  - name: North Gate
    position: [-8, 0, -8]
    components:
      - BoxCollider: {isTrigger: true, size: [3, 3, 3], center: [0, 1.5, 0]}
      - PedestrianSpawnerPoint: {}
  - name: South Gate
    position: [8, 0, -8]
    components:
      - BoxCollider: {isTrigger: true, size: [3, 3, 3], center: [0, 1.5, 0]}
      - PedestrianSpawnerPoint: {}
  - name: Town Edge
    components:
      - BoxCollider: {isTrigger: true, size: [26, 4, 26], center: [0, 2, 0]}
      - PedestrianDestroyer: {}
)";

class PedestrianWorld : public ::testing::Test {
 protected:
  PedestrianWorld() {
    world.MakeCurrent();
    Note::Heard().clear();
    std::filesystem::remove_all(save::DataFolder());
    tea.name = tea.path = "test/tea";
    tea.m_Names = "Es Teh";
    teaObject.name = "test/tea object";
    teaObject.description = Yaml("name: Tea Glass\n", "tea.yaml");
    tea.m_Prefab = &teaObject;
    walker.name = "test/walker";
    walker.description = Yaml(kWalker, "walker.yaml");
    plaza.name = "test/plaza";
    plaza.description = Yaml(kWorld, "plaza.yaml");
    slot.name = "test/slot";
    slot.description = Yaml(R"(
name: Slot
components: [Image: {}, InventorySlot: {icon: ./Icon, background: ./Back, itemName: ./Name, textName: ./Name/Text,
                                        imageShortcut: ./Badge, textShortcut: ./Badge/Number}]
children:
  - {name: Icon, components: [Image: {}]}
  - {name: Back, components: [Image: {}]}
  - {name: Name, children: [{name: Text, components: [Label: {}]}]}
  - {name: Badge, components: [Image: {}], children: [{name: Number, components: [Label: {}]}]}
)",
                            "slot.yaml");
    notice.name = "test/notice";
    notice.description = Yaml(R"(
name: Notice
components: [Notifications: {notifText: ./Text, notifTitle: ./Title}]
children: [{name: Text, components: [Label: {}]}, {name: Title, components: [Label: {}]}]
)",
                              "notice.yaml");
    assets.byPath = {{"test/tea", &tea}, {"test/walker", &walker}, {"test/tea object", &teaObject}};
  }

  // The managers first, then the plaza; started by one frame, which bakes the mesh.
  void Build(bool withPlaza = true) {
    auto& managers = world.CreateObject("Managers");
    managers.AddComponent<Translation>().translationData = &table;
    wallet = &managers.AddComponent<Korvani::Currency>();
    Korvani::Data level(0, "Level");  // money earned raises it
    level.maxValue = 100;
    level.maxLevel = 5;
    managers.AddComponent<Korvani::PlayerData>().listData = {level};
    manager = &world.CreateObject("Hud").AddComponent<Korvani::GameManager>();
    manager->player = &world.CreateObject("Player Stats");  // what the player data reads at start
    for (auto* prefab : {&manager->notifInGamePrefab, &manager->notifSidePrefab, &manager->notifMainPrefab})
      *prefab = &notice;
    manager->notifInGameParent = &world.CreateObject("In Game").transform();
    manager->notifSideParent = &world.CreateObject("Side").transform();
    manager->notifMainParent = &world.CreateObject("Main").transform();
    for (auto* button : {&manager->btnInteract, &manager->btnPlaceObject, &manager->btnRotateObject,
                         &manager->btnRunWalk, &manager->btnTogglePlaceObject, &manager->btnDropItem})
      *button = &world.CreateObject("Button");
    inventory = &managers.AddComponent<Korvani::Inventory>();
    inventory->m_SlotPrefab = &slot;
    inventory->m_SlotParent = &world.CreateObject("Slots");
    inventory->m_SpawnParent = &world.CreateObject("Spawned").transform();
    managers.AddComponent<Korvani::ShopManager>();  // it looks the game manager up at creation
    if (withPlaza) {
      engine::Instantiate(world, plaza);
      shop = world.Find("/Plaza/Warung")->GetComponent<Shop>();
      spawner = world.Find("/Plaza/Crowd")->GetComponent<PedestrianSpawnManager>();
    }
    world.Step(kFrame);
  }

  // The player, whose collider switches on the spawner points it stands in.
  engine::SceneObject& Player(engine::Vec3 at) {
    engine::SceneObject& player = world.CreateDormantObject("Player");
    player.SetTag("Player");
    player.transform().SetPosition(at);
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    player.AddComponent<engine::SphereCollider>().radius = 0.4f;
    world.Awaken(player);
    return player;
  }

  AIDestination& Point(int index) {
    static const char* names[] = {"Counter", "Second", "Third"};
    return *world.Find(std::string("/Plaza/Warung/Queue/") + names[index])->GetComponent<AIDestination>();
  }

  // A pedestrian taken from the pool at a spot, as the spawner would, but not listed.
  AIBehaviour& Walker(engine::Vec3 at) {
    engine::SceneObject& ped = engine::ObjectPool::Of(world).Spawn(walker, at, engine::Quat(1, 0, 0, 0),
                                                                   &world.Find("/Plaza/People")->transform());
    return *ped.GetComponent<AIBehaviour>();
  }

  void Seconds(double seconds) {
    const double end = world.time() + seconds - 1e-6;
    while (world.time() < end) world.Step(kFrame);
  }
  // Steps until the condition holds or the time runs out; whether it held.
  template <class F>
  bool Within(double seconds, F condition) {
    const double end = world.time() + seconds;
    while (!condition()) {
      if (world.time() >= end) return false;
      world.Step(kFrame);
    }
    return true;
  }

  // A served order: the ordered item into the first slot, then the tap's node.
  void HoldOrderedItem(AIInterface& bubble) {
    ASSERT_TRUE(bubble.currentBuyedItem);
    inventory->m_Slots.at(0)->AddItem(bubble.currentBuyedItem.get());
  }

  static constexpr float kFrame = 0.02f;

  testsupport::AssetsByPath assets;
  TranslationData table;
  Korvani::InventoryItem tea;
  engine::Template teaObject, walker, plaza, slot, notice;
  engine::World world{{.seed = 7, .types = &Types(), .assets = &assets}};
  audio::AudioService* service = &world.AddService(audio::AudioService::OpenLoopback());
  Korvani::Currency* wallet = nullptr;
  Korvani::GameManager* manager = nullptr;
  Korvani::Inventory* inventory = nullptr;
  Shop* shop = nullptr;
  PedestrianSpawnManager* spawner = nullptr;
};

}  // namespace pedtest
