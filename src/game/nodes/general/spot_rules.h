#pragma once
// What the game's hotspot spots have in common: where a spot places what it shows, and the
// focus rule under which the focus variants show it.

#include "engine/base/maths.h"
#include "engine/scene/object.h"
#include "kits/scripting/hotspot.h"

namespace character {
class InteractionTracker;
}

namespace spot_rules {

// The hotspot point plus the offset: Self turns the offset by the hotspot object's world
// rotation first (rotation only), World takes it as it is.
engine::Vec3 Placement(const scripting::Hotspot& hotspot, engine::Vec3 offset, engine::Space space);
// Moves the object to a point and turns it as the main camera is turned; without a camera it
// keeps its rotation.
void PlaceFacingCamera(engine::SceneObject& object, engine::Vec3 point);
// The tracker of the hotspot's object, added when it has none, which makes the object focusable.
character::InteractionTracker* RequireTracker(scripting::Hotspot& hotspot);
// The hotspot's target carries a character focus, and that focus is on the hotspot's object.
bool TargetFocuses(const scripting::Hotspot& hotspot);

}  // namespace spot_rules
