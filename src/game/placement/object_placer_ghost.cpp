// The ghost's life: made from the item's ghost template, hung under a stand-in pivot when its
// origin is not at its base, moved onto the aim point, and placed as the item's world object.

#include <optional>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/builder.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/made_objects.h"
#include "game/placement/object_placer.h"
#include "game/placement/pivot_helper.h"
#include "kits/touch/controls.h"

namespace BuildSystem {

using engine::Quat;
using engine::Vec3;

namespace {

// The shortest-arc rotation that takes from onto to, both unit length.
Quat FromTo(Vec3 from, Vec3 to) {
  const float d = glm::dot(from, to);
  if (d < -0.999999f) {
    // Opposite: half a turn about any axis across from.
    Vec3 axis = glm::cross(engine::kRight, from);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(engine::kForward, from);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const Vec3 c = glm::cross(from, to);
  return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

// The first mesh renderer on the ghost or below it.
engine::graphics::MeshRenderer* GhostRenderer(engine::Transform& ghost) {
  return ghost.object().GetComponentInChildren<engine::graphics::MeshRenderer>();
}

}  // namespace

void ObjectPlacer::CreateGhostObject() {
  DestroyGhostObject();
  if (!objectToPlace) return engine::log::Error("No item to instantiate! Aborting ghost creation.");
  if (!objectToPlace->ghostCache)
    return engine::log::Error("item: {} has no cached ghost! Aborting ghost creation.", objectToPlace->name);
  engine::World& world = object().world();
  const Vec3 at = myTransform ? myTransform->position() : transform().position();
  engine::SceneObject& ghost = engine::Instantiate(world, *objectToPlace->ghostCache, at, Quat(1, 0, 0, 0));
  ghostObjInstance = &ghost.transform();
  if (resetRotationAfterPlace) objectSnapCurrentRotaion = 0;
  usingFakePivot = false;
  Vec3 offset;
  if (!isPivotInBase(ghost.transform(), offset)) {
    engine::Transform* pivot = CreateBasePivot(ghost.transform(), offset);
    if (!pivot) {
      // A ghost that cannot be stood on the ground is no ghost: nothing is left of it.
      world.Destroy(ghost);
      ghostObjInstance.Reset();
      return;
    }
    ghostObjInstance = pivot;
    usingFakePivot = true;
  }
  OnGhostObjectCreation.Invoke();
}

void ObjectPlacer::DestroyGhostObject() {
  if (!ghostObjInstance) return;
  // Takes effect at the end of the frame: until then the ghost still counts as existing.
  object().world().Destroy(ghostObjInstance->object());
  OnGhostObjectDestroy.Invoke();
}

void ObjectPlacer::MoveGhostObject() {
  if (!cam) return;
  const engine::Transform& eye = cam->transform();
  Vec3 direction = glm::normalize(eye.forward());
  if (!placeInScreenCenter) {
    engine::World& world = object().world();
    direction =
        cam->ScreenPointToDirection(engine::Input::Of(world).mousePosition(), touch::Controls::Of(world).screenSize);
  }
  const std::optional<engine::RaycastHit> hit =
      engine::Physics::Of(object().world()).Raycast(eye.position(), direction, maxPlaceDistance, groundLayer);
  if (!hit) return;
  ghostObjInstance->SetPosition(hit->point);
  AlignGhostToSurface(*ghostObjInstance, hit->normal);
}

void ObjectPlacer::AlignGhostToSurface(engine::Transform& itemToAlign, Vec3 hitNormal) const {
  // The yaw turns the ghost in its own frame first; the tilt then stands its up axis on the normal.
  const Quat yaw = glm::angleAxis(glm::radians(objectSnapCurrentRotaion), engine::kUp);
  itemToAlign.SetRotation(FromTo(engine::kUp, glm::normalize(hitNormal)) * yaw);
}

bool ObjectPlacer::PlaceGhostObject(Korvani::InventoryItem* itemData) {
  if (!ghostObjInstance) {
    engine::log::Error("Unable to spawn object, ghost reference is null!");
    return false;
  }
  engine::Transform* ghost = ghostObjInstance.get();
  engine::log::Info("Created: {}", ghost->object().name());
  // The inventory hands over items unchecked; without a world template there is nothing to make.
  if (!objectToPlace || !objectToPlace->Prefab) {
    engine::log::Error("item: {} has null Prefab!", objectToPlace ? objectToPlace->name : std::string("None"));
    return false;
  }
  if (usingFakePivot) {
    if (auto* helper = ghost->object().GetComponent<PivotHelper>()) ghost = helper->DeletePivot();
  }
  if (!ghost) return false;
  engine::World& world = object().world();
  engine::SceneObject& placed =
      engine::Instantiate(world, *objectToPlace->Prefab, ghost->position(), ghost->rotation());
  placed.transform().SetParent(Korvani::Inventory::Instance().m_SpawnParent.get(), true);
  if (auto* reflection = placed.GetComponentInChildren<Korvani::InventoryItemReflection>()) reflection->item = itemData;
  Korvani::MadeObjects::Mark(placed, *objectToPlace->Prefab);
  world.Destroy(ghost->object());
  OnGhostObjectPlace.Invoke();
  CreateGhostObject();
  return true;
}

bool ObjectPlacer::isPivotInBase(engine::Transform& item, Vec3& pivotOffset) {
  pivotOffset = Vec3(0);
  const engine::graphics::MeshRenderer* renderer = GhostRenderer(item);
  if (!renderer) {
    engine::log::Error("No mesh renderer found!");
    return false;
  }
  const engine::graphics::Bounds bounds = renderer->WorldBounds();
  const Vec3 d = item.position() - bounds.Center();
  // Below the centre by at least a third of the height, counted over the full distance.
  if (d.y < 0 && glm::length(d) >= 2 * bounds.Extents().y / 3) return true;
  pivotOffset = d;
  return false;
}

engine::Transform* ObjectPlacer::CreateBasePivot(engine::Transform& item, Vec3 pivotOffset) {
  const engine::graphics::MeshRenderer* renderer = GhostRenderer(item);
  if (!renderer) {
    engine::log::Error("No renderers found!");
    return nullptr;
  }
  const float halfHeight = renderer->WorldBounds().Extents().y;
  engine::SceneObject& pivot = object().world().CreateObject("Temp_Ghost_Pivot_Parent");
  pivot.AddComponent<PivotHelper>();
  item.SetParent(&pivot.transform(), true);
  // The parent's origin comes to the bottom centre of the ghost's bounds.
  item.SetLocalPosition({pivotOffset.x, pivotOffset.y + halfHeight, pivotOffset.z});
  return &pivot.transform();
}

}  // namespace BuildSystem
