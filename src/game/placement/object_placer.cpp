/*
 * Runs the placer's controls and modes: keys are read per frame, the ghost is moved per physics
 * step, and the setters choose the item and how it is aimed and turned. canPlace joins them:
 * Toggle sets it and makes or destroys the ghost, and OnUpdate reads the place and rotate controls
 * only while it is on. Rotation input merely changes the stored yaw, which the ghost shows when a
 * later physics step moves it.
 */
#include "game/placement/object_placer.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/placement/object_remover.h"
#include "kits/touch/controls.h"

namespace BuildSystem {

void ObjectPlacer::Describe(engine::TypeBuilder<ObjectPlacer>& type) {
  type.Operation("Toggle", static_cast<void (ObjectPlacer::*)()>(&ObjectPlacer::Toggle))
      .Operation("Enable", &ObjectPlacer::Enable)
      .Operation("SetIsMouseNotOnUI", &ObjectPlacer::SetIsMouseNotOnUI)
      .Operation("SetSnapAngle", &ObjectPlacer::SetSnapAngle);
}

namespace {

// The scene's main camera: of those switched on, the one drawn first.
engine::graphics::Camera* MainCamera(const engine::World& world) {
  engine::graphics::Camera* best = nullptr;
  // The comparison is strict, so of cameras with equal depth the first found wins; with none
  // switched on the result is null.
  for (engine::graphics::Camera* c : world.FindComponents<engine::graphics::Camera>())
    if (c->enabled() && (!best || c->depth < best->depth)) best = c;
  return best;
}

}  // namespace

void ObjectPlacer::OnStart() {
  if (!cam) cam = MainCamera(object().world());
  myTransform = &transform();
  if (!cam) engine::log::Error("Missing cam, please assign it!");
  object_remover = object().GetComponent<ObjectRemover>();
  // OnUpdate returns on faceMe before it reads the rotate controls, so leaving both on would stop
  // continuous rotation.
  if (faceMe && useContinuousRotation) {
    engine::log::Error("Settings conflict, faceMe mode can't be enabled in continuous rotation");
    faceMe = false;
  }
}

void ObjectPlacer::OnUpdate() {
  engine::World& world = object().world();
  const engine::Input& input = engine::Input::Of(world);
  if (input.GetKeyDown(toggleKey) && isActive) Toggle();
  if (!canPlace) return;
  if (input.GetKeyDown(placeKey) && mouseIsNotOnUI) PlaceGhostObject(nullptr);
  if (faceMe) return;
  // Each control answers for its key and for the on-screen button of the key's name.
  const touch::Controls& controls = touch::Controls::Of(world);
  if (useContinuousRotation) {
    // Scaled by frame time to keep the speed independent of frame rate: 7 degrees a second over
    // 0.02 s is 0.14 degrees.
    const float step = continuousRotationSpeed * world.deltaTime();
    if (controls.Held(positiveRotateKey)) AddRotation(1, step);
    if (controls.Held(negativeRotateKey)) AddRotation(-1, step);
  } else {
    if (controls.Pressed(positiveRotateKey)) AddRotation(1, snapRotationAngle);
    if (controls.Pressed(negativeRotateKey)) AddRotation(-1, snapRotationAngle);
  }
}

void ObjectPlacer::OnPhysicsStep() {
  if (!ghostObjInstance) return;
  // A ghost can exist while placing is off, after SetObjectToPlaceAndCreateGhost; it then stays
  // where it was made.
  if (canPlace) MoveGhostObject();
  // Shows at the next step's move.
  if (faceMe) objectSnapCurrentRotaion = GetFaceToRotation(myTransform.get(), ghostObjInstance.get());
}

void ObjectPlacer::Toggle() { Toggle(!canPlace); }

void ObjectPlacer::Toggle(bool val) {
  canPlace = val;
  if (!val) return DestroyGhostObject();
  CreateGhostObject();
  if (shouldToggleRemover && object_remover) object_remover->Activate(false);
}

void ObjectPlacer::Enable(bool val) {
  isActive = val;
  Toggle(false);
}

void ObjectPlacer::SetObjectToPlace(BuildItem* item) {
  if (!item || !item->isValid()) return engine::log::Error("Invalid item!");
  objectToPlace = item;
}

void ObjectPlacer::SetObjectToPlaceAndCreateGhost(BuildItem* item) {
  // Checked here as well as in SetObjectToPlace, as that call returns nothing and a ghost of the
  // old item would otherwise follow a refusal.
  if (!item || !item->isValid()) return engine::log::Error("invalid Item!");
  SetObjectToPlace(item);
  CreateGhostObject();
}

void ObjectPlacer::SetPlaceMode(PlaceMode pm) {
  if (pm != PlaceMode::mousePos && pm != PlaceMode::screenCenter) return;
  placeInScreenCenter = pm == PlaceMode::screenCenter;
}

void ObjectPlacer::SetRotaionMode(RotationMode rm) {
  // Every case settles both flags, so no mode leaves another's behind; the yaw is kept.
  switch (rm) {
    case RotationMode::continuous:
      faceMe = false;
      useContinuousRotation = true;
      break;
    case RotationMode::facePlacer:
      useContinuousRotation = false;
      faceMe = true;
      break;
    case RotationMode::snap: faceMe = useContinuousRotation = false; break;
  }
}

bool ObjectPlacer::PlaceObject(Korvani::InventoryItem* itemData) {
  if (!objectToPlace) return false;
  return PlaceGhostObject(itemData);
}

float ObjectPlacer::GetFaceToRotation(const engine::Transform* target, const engine::Transform* other) {
  if (!target || !other) {
    engine::log::Error("GetFaceToRotaion can't have null parameters");
    return 0;
  }
  const engine::Vec3 d = target->position() - other->position();
  // A zero vector has no direction to normalize.
  if (glm::length(d) < 0.00001f) return 0;
  // Only the yaw is kept, so a height difference does not tilt the ghost.
  return engine::EulerFromQuat(engine::LookRotation(glm::normalize(d))).y;
}

}  // namespace BuildSystem
