#pragma once
// The base of trigger events that answer contacts. Its settings choose which other objects
// match; a derived event decides, in its contact handlers, whether a matching contact fires
// the trigger. Content, inside a derived event's settings:
//
//   match: Any                 every object (the default)
//   match: Tag, tag: Car       objects tagged "Car"
//   match: Layer, layer: 8     objects on layer 8
//   match: Object, object: /Town/Car    that one object (any source of an object field)
//
// "The other object" is the object of the other collider, which may be a child of its body.
// This base's own contact handlers do nothing.

#include <string>

#include "engine/scene/object.h"
#include "kits/scripting/trigger_event.h"
#include "kits/scripting/value_fields.h"

namespace scripting {

KORVANI_ENUM(CollisionMatch, Any, Tag, Layer, Object)

class PhysicsEvent : public TriggerEventNode {
  KORVANI_TYPE(PhysicsEvent, TriggerEventNode, match, tag, layer, object)

 public:
  CollisionMatch match = CollisionMatch::Any;
  std::string tag;     // with Tag: compared whole, case and all
  int layer = 0;       // with Layer: 0 to 31
  ObjectField object;  // with Object: resolved with the trigger's object as running object and target

  // Whether the filter lets the other object through. An Object filter naming no object lets
  // nothing through.
  bool Matches(const Trigger& trigger, const engine::SceneObject& other) const;
  // Whether the trigger listens now: enabled, on an active object.
  static bool Active(const Trigger& trigger);
};

}  // namespace scripting
