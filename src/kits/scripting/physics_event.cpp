/*
 * Filters contacts by the other object's tag, layer or identity, and tells whether a trigger is
 * listening.
 */
#include "kits/scripting/physics_event.h"

#include "kits/scripting/trigger.h"

namespace scripting {

bool PhysicsEvent::Matches(const Trigger& trigger, const engine::SceneObject& other) const {
  switch (match) {
    case CollisionMatch::Any: return true;
    case CollisionMatch::Tag: return other.CompareTag(tag);
    case CollisionMatch::Layer: return other.layer() == layer;
    // Compares addresses, so a child of the named object does not match, and a null result never
    // equals a real object.
    case CollisionMatch::Object: return object.Get(Args(&trigger.object())) == &other;
  }
  return false;
}

bool PhysicsEvent::Active(const Trigger& trigger) { return trigger.isActiveAndEnabled(); }

}  // namespace scripting
