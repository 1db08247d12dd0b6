/*
 * Each frame while removal is on, a ray from the camera picks an object, the pick gets an outline
 * marker, and the delete key destroys it. OnStart settles the camera and finds the placer and menu
 * beside it; OnUpdate then refreshes the selection before it looks at the delete key. The steps
 * share selected_object: a new pick, a miss and switching off all pass through
 * ResetSelectedObject, so this component marks one object at a time.
 */
#include "game/placement/object_remover.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/graphics/outline.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/placement/object_placer.h"
#include "game/placement/object_selector.h"
#include "kits/touch/controls.h"

namespace BuildSystem {

void ObjectRemover::Describe(engine::TypeBuilder<ObjectRemover>& type) {
  type.Operation("Activate", &ObjectRemover::Activate)
      .Operation("AddIgnoreTag", &ObjectRemover::AddIgnoreTag)
      .Operation("ResetIgnoreTags", &ObjectRemover::ResetIgnoreTags);
}

void ObjectRemover::OnStart() {
  // A camera already assigned is kept. Otherwise the enabled one with the lowest depth wins: of
  // depths 0, -1 and 5 it is the one at -1, and of equal depths the first found.
  if (!cam) {
    for (engine::graphics::Camera* c : world().FindComponents<engine::graphics::Camera>())
      if (c->enabled() && (!cam || c->depth < cam->depth)) cam = c;
  }
  if (!cam) engine::log::Error("Missing Camera, please add one");
  if (cam) {
    camT = &cam->transform();
    auto* effect = cam->object().GetComponent<engine::graphics::OutlineEffect>();
    if (!effect) effect = &cam->object().AddComponent<engine::graphics::OutlineEffect>();
    if (useCustomOutlineColor) effect->lineColor = outlineColor;
  }
  object_placer = object().GetComponent<ObjectPlacer>();
  object_selector = object().GetComponent<ObjectSelector>();
}

void ObjectRemover::OnUpdate() {
  const engine::Input& input = engine::Input::Of(world());
  if (input.GetKeyDown(Toggle_Key)) Activate(!isEnabled);
  if (!isEnabled) return;
  UpdateSelectedObject();
  if (input.GetKeyDown(Delete_key)) deleteSelectedObject();
}

void ObjectRemover::Activate(bool val) {
  isEnabled = val;
  // Switching off drops the selection with its marker and leaves the placer and the menu as they
  // are.
  if (!val) return ResetSelectedObject();
  if (!shouldDisablePlacer) return;
  if (object_placer) object_placer->Toggle(false);
  if (object_selector) object_selector->Toggle(false);
}

void ObjectRemover::UpdateSelectedObject() {
  if (!cam) return;
  const engine::Transform& eye = cam->transform();
  engine::Vec3 direction = glm::normalize(eye.forward());
  if (!removeInScreenCenter)
    direction = cam->ScreenPointToDirection(engine::Input::Of(world()).mousePosition(),
                                            touch::Controls::Of(world()).screenSize);
  const std::optional<engine::RaycastHit> hit =
      engine::Physics::Of(world()).Raycast(eye.position(), direction, maxHitDistance, hitLayers);
  if (!hit) return ResetSelectedObject();
  // The body goes before the collider, so a hit on one collider of a compound object selects the
  // object that holds the rigidbody, not the part that was struck.
  engine::SceneObject* found = hit->rigidbody  ? &hit->rigidbody->object()
                               : hit->collider ? &hit->collider->object()
                                               : nullptr;
  // Aiming on at the same object ends here; otherwise its marker would be destroyed and added
  // again every frame.
  if (!found || hasIgnoreTag(found->tag()) || found == selected_object.get()) return;
  ResetSelectedObject();
  found->AddComponent<engine::graphics::OutlineMarker>();
  selected_object = found;
}

void ObjectRemover::ResetSelectedObject() {
  if (!selected_object) return;
  if (auto* marker = selected_object->GetComponent<engine::graphics::OutlineMarker>()) world().Destroy(*marker);
  selected_object.Reset();
}

void ObjectRemover::deleteSelectedObject() {
  if (!selected_object) return;
  // The name is read before Destroy, while the object is still there to ask.
  engine::log::Info("Removed {}", selected_object->name());
  world().Destroy(*selected_object);
  selected_object.Reset();
}

// Recolours the effect on the camera only; the outlineColor field keeps its value.
void ObjectRemover::SetOutlineColor(engine::Color c) {
  auto* effect = cam ? cam->object().GetComponent<engine::graphics::OutlineEffect>() : nullptr;
  if (!effect) return engine::log::Error("Unable to change outline color, missing component");
  effect->lineColor = c;
}

void ObjectRemover::RemoveIgnoreTag(const std::string& tag) {
  // Erases the first match only. AddIgnoreTag does not look for duplicates, so a tag added twice
  // is still ignored after one removal.
  if (auto it = std::find(ignoredTags.begin(), ignoredTags.end(), tag); it != ignoredTags.end()) ignoredTags.erase(it);
}

bool ObjectRemover::hasIgnoreTag(const std::string& obj_tag) const {
  return std::find(ignoredTags.begin(), ignoredTags.end(), obj_tag) != ignoredTags.end();
}

}  // namespace BuildSystem
