/*
 * Helpers for hotspots: they work out where something belongs beside one, turn it to the camera,
 * and tie the hotspot to the interaction system through a tracker on its object.
 */
#include "game/nodes/general/spot_rules.h"

#include "engine/graphics/components.h"
#include "engine/scene/world.h"
#include "kits/character/interaction.h"

namespace spot_rules {

engine::Vec3 Placement(const scripting::Hotspot& hotspot, engine::Vec3 offset, engine::Space space) {
  // A Self offset turns with the hotspot; any other space uses it unchanged.
  const engine::Vec3 turned = space == engine::Space::Self ? hotspot.transform().TransformDirection(offset) : offset;
  return hotspot.Position() + turned;
}

void PlaceFacingCamera(engine::SceneObject& object, engine::Vec3 point) {
  const engine::graphics::Camera* camera = scripting::MainCamera(object.world());
  // Without a main camera the object is still moved but keeps its rotation.
  if (camera) object.transform().SetPositionAndRotation(point, camera->transform().rotation());
  else object.transform().SetPosition(point);
}

character::InteractionTracker* RequireTracker(scripting::Hotspot& hotspot) {
  // An existing tracker is reused, so repeated calls do not add a second.
  if (auto* tracker = hotspot.object().GetComponent<character::InteractionTracker>()) return tracker;
  return &hotspot.object().AddComponent<character::InteractionTracker>();
}

bool TargetFocuses(const scripting::Hotspot& hotspot) {
  const engine::SceneObject* target = hotspot.Target();
  const auto* focus = target ? target->GetComponent<character::InteractionFocus>() : nullptr;
  if (!focus) return false;
  const character::InteractionTracker* focused = focus->Target();
  // Compares the owning objects, not the trackers; no target, no focus component or nothing
  // focused all give false.
  return focused && &focused->object() == &hotspot.object();
}

}  // namespace spot_rules
