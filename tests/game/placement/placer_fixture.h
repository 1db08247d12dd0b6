#pragma once
// A world to place in: flat ground on layer 0 and a slope on layer 1, a camera 6 m up looking
// straight down at the origin, and an inventory whose object carries the placer. Ghost and
// world templates come from a small store of assets made here.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/graphics/components.h"
#include "engine/physics/collider.h"
#include "engine/scene/builder.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/placement/object_placer.h"
#include "support/assets_by_path.h"
#include "support/data.h"
#include "support/game_types.h"
#include "support/input_driver.h"

namespace placertest {

using BuildSystem::BuildItem;
using BuildSystem::ObjectPlacer;
using engine::Vec3;
using testdata::List;
using testdata::Map;

inline const engine::TypeRegistry& Types() { return testsupport::GameTypes<>(); }

using Assets = testsupport::AssetsByPath;

class Placing : public ::testing::Test {
 protected:
  Placing() {
    world.MakeCurrent();
    // A 1 m cube standing on its origin, and one centred on it.
    standing.shapes.push_back({.position = {0, 0.5f, 0}, .size = {1, 1, 1}});
    centred.shapes.push_back({.size = {1, 2, 1}});
    assets.byPath = {{"standing", &standing}, {"centred", &centred}};
    const auto withModel = [](const char* model) {
      return Map({{"name", "Ghost"}, {"components", List({Map({{"MeshRenderer", Map({{"model", model}})}})})}});
    };
    standingGhost.name = "standing_ghost";
    standingGhost.description = withModel("standing");
    centredGhost.name = "centred_ghost";
    centredGhost.description = withModel("centred");
    bareGhost.description = Map({{"name", "Bare"}});
    chairObject.description =
        Map({{"name", "Chair"},
             {"children",
              List({Map({{"name", "Seat"}, {"components", List({Map({{"InventoryItemReflection", Map({})}})})}})})}});
    chair.name = "chair";
    chair.Prefab = &chairObject;
    chair.ghostCache = &standingGhost;
    chairItem.name = "chair_item";

    Ground({0, -0.5f, 0}, {0, 0, 0}, 0);
    auto& eye = world.CreateObject("Camera");
    eye.transform().SetPosition({0, 6, 0});
    eye.transform().SetEulerAngles({90, 0, 0});
    camera = &eye.AddComponent<engine::graphics::Camera>();
    spawnParent = &world.CreateObject("Placed").transform();
    auto& managers = world.CreateObject("Managers");
    managers.transform().SetPosition({0, 0, -4});
    inventory = &managers.AddComponent<Korvani::Inventory>();
    inventory->SetEnabled(false);  // only its spawn parent is read; it has no hotbar to make here
    inventory->m_SpawnParent = spawnParent;
    placer = &managers.AddComponent<ObjectPlacer>();
    placer->groundLayer = engine::LayerBit(0);
    placer->placeInScreenCenter = true;
    placer->objectToPlace = &chair;
    for (auto* event : {&placer->OnGhostObjectCreation, &placer->OnGhostObjectDestroy, &placer->OnGhostObjectPlace})
      heard.push_back(event->code.Connect([this, event] {
        events += event == &placer->OnGhostObjectCreation  ? "create "
                  : event == &placer->OnGhostObjectDestroy ? "destroy "
                                                           : "place ";
      }));
  }

  // A 20 m slab, half a metre thick, turned by euler, on a layer.
  engine::SceneObject& Ground(Vec3 at, Vec3 euler, int layer) {
    auto& o = world.CreateObject("Ground");
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles(euler);
    o.SetLayer(layer);
    o.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
    return o;
  }

  engine::Transform& Ghost() { return *placer->ghostObjInstance; }
  void Steps(int n = 1) { driver.Frames(n); }

  Assets assets;
  engine::World world{{.types = &Types(), .assets = &assets}};
  testinput::Driver driver{world};
  engine::graphics::Model standing, centred;
  engine::Template standingGhost, centredGhost, bareGhost, chairObject;
  BuildItem chair;
  Korvani::InventoryItem chairItem;
  engine::graphics::Camera* camera = nullptr;
  engine::Transform* spawnParent = nullptr;
  Korvani::Inventory* inventory = nullptr;
  ObjectPlacer* placer = nullptr;
  std::string events;
  std::vector<engine::Connection> heard;
};

}  // namespace placertest
