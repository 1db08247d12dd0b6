#pragma once
// Turns a placement item into a world object. While placing is on, a ghost (a copy of the
// item's ghost template) follows the aim point on the ground layers every physics step, lies
// flat on the surface it touches and turns about its own up axis: by snap steps, continuously
// while a rotate control is held, or so that it faces the placer. Placing makes the item's
// world template at the ghost's pose, under the inventory's spawn parent and linked to the
// inventory item that was spent, then a fresh ghost for the next one.
//
// The inventory on the same object drives it (objectToPlace, Toggle, PlaceObject); its own
// toggle and place keys work besides, and a scene that places only from the hotbar sets them
// to None. Rotate controls are read by key and by the on-screen button of the key's name.

#include "engine/graphics/components.h"
#include "engine/input/key_code.h"
#include "engine/physics/collision.h"
#include "engine/scene/event.h"
#include "game/placement/build_item.h"

namespace Korvani {
class InventoryItem;
}

namespace BuildSystem {

class ObjectRemover;

class ObjectPlacer : public engine::Component {
 public:
  KORVANI_NESTED_ENUM(PlaceMode, mousePos, screenCenter)
  KORVANI_NESTED_ENUM(RotationMode, snap, facePlacer, continuous)
  using BuildEvent = engine::Event<>;

  // None at start: the scene's main camera, the first drawn. Only its pose is read with
  // placeInScreenCenter, so a switched-off camera may serve as an aim.
  engine::Ref<engine::graphics::Camera> cam;
  engine::AssetRef<BuildItem> objectToPlace;
  engine::LayerMask groundLayer = 0;     // layers the aim ray hits, one bit a layer; 0 hits nothing
  float maxPlaceDistance = 10;           // metres from the camera
  bool placeInScreenCenter = false;      // aim along the camera's forward axis, not through the pointer
  bool faceMe = false;                   // the ghost faces the placer; rotate controls are ignored
  float snapRotationAngle = 45;          // degrees a rotate press
  bool resetRotationAfterPlace = false;  // yaw back to 0 whenever a ghost is made
  bool useContinuousRotation = false;
  float continuousRotationSpeed = 7;  // degrees a second while a rotate control is held
  engine::KeyCode toggleKey = engine::KeyCode::E;
  engine::KeyCode placeKey = engine::KeyCode::Mouse0;  // places with no item link
  engine::KeyCode positiveRotateKey = engine::KeyCode::Mouse1;
  engine::KeyCode negativeRotateKey = engine::KeyCode::None;
  bool shouldToggleRemover = true;  // placing on switches a remover on the same object off
  BuildEvent OnGhostObjectCreation, OnGhostObjectDestroy, OnGhostObjectPlace;
  bool isActive = true;                             // the toggle key is honoured
  bool canPlace = false;                            // placing is on
  bool mouseIsNotOnUI = true;                       // gates the place key
  float objectSnapCurrentRotaion = 0;               // the ghost's yaw in degrees, kept between ghosts; not wrapped
  bool usingFakePivot = false;                      // the ghost hangs under a stand-in pivot parent
  engine::Ref<engine::Transform> ghostObjInstance;  // the ghost, or its pivot parent
  engine::Ref<engine::Transform> myTransform;       // taken at start
  // The remover on the same object, taken at start; left out of the field list, as the remover
  // lists the placer.
  engine::Ref<ObjectRemover> object_remover;

  KORVANI_TYPE(ObjectPlacer, engine::Component, cam, objectToPlace, groundLayer, maxPlaceDistance, placeInScreenCenter,
               faceMe, snapRotationAngle, resetRotationAfterPlace, useContinuousRotation, continuousRotationSpeed,
               toggleKey, placeKey, positiveRotateKey, negativeRotateKey, shouldToggleRemover, OnGhostObjectCreation,
               OnGhostObjectDestroy, OnGhostObjectPlace, isActive, canPlace, mouseIsNotOnUI, objectSnapCurrentRotaion,
               usingFakePivot, ghostObjInstance, myTransform)
  static void Describe(engine::TypeBuilder<ObjectPlacer>& type);

  engine::KeyCode ToggleKey() const { return toggleKey; }
  bool IsActive() const { return isActive; }

  void Toggle();
  // On makes a ghost; off destroys it.
  void Toggle(bool val);
  // Sets isActive, then switches placing off.
  void Enable(bool val);
  // An invalid item is refused with a logged error, keeping the old one.
  void SetObjectToPlace(BuildItem* item);
  // Also makes a ghost at once, whether placing is on or not.
  void SetObjectToPlaceAndCreateGhost(BuildItem* item);
  void SetObject(BuildItem* item) { objectToPlace = item; }
  void SetIsMouseNotOnUI(bool value) { mouseIsNotOnUI = value; }
  // Values outside the enumerations are ignored.
  void SetPlaceMode(PlaceMode pm);
  void SetRotaionMode(RotationMode rm);
  void SetSnapAngle(float angle) { snapRotationAngle = angle; }
  bool IsToggle() const { return canPlace; }
  bool IsObjectNotNull() const { return static_cast<bool>(objectToPlace); }
  // Places the ghost linked to itemData when there is an item to place. True only when a world
  // object came of it, so that a caller spends the item only then.
  bool PlaceObject(Korvani::InventoryItem* itemData);

  // Yaw in degrees, 0 to 360, that turns other's forward axis toward target; 0 when they stand
  // at the same point.
  static float GetFaceToRotation(const engine::Transform* target, const engine::Transform* other);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  // object_placer_ghost.cpp
  void CreateGhostObject();
  void DestroyGhostObject();
  void MoveGhostObject();
  void AlignGhostToSurface(engine::Transform& itemToAlign, engine::Vec3 hitNormal) const;
  bool PlaceGhostObject(Korvani::InventoryItem* itemData);
  static bool isPivotInBase(engine::Transform& item, engine::Vec3& pivotOffset);
  engine::Transform* CreateBasePivot(engine::Transform& item, engine::Vec3 pivotOffset);
  void AddRotation(int mult, float amount) { objectSnapCurrentRotaion += static_cast<float>(mult) * amount; }
};

}  // namespace BuildSystem
