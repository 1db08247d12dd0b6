#pragma once
// Trigger events that are nodes of their own, with settings: a Trigger's `event` is either one
// of the plain events or such a node, which decides itself when the trigger fires. Content:
//
//   - Trigger:
//       event: {EventOnCollisionVelocity: {m_TargetVelocity: 5, match: Tag, tag: Car}}
//       instructions: [...]
//
// The trigger hands its node everything the node may answer: being enabled and disabled, and
// the contacts that reach it. A node does nothing with a call it has no use for; it fires its
// trigger with Trigger::FireAt.

#include <memory>
#include <string>

#include "engine/scene/type_info.h"

namespace engine {
struct Collision;
struct Collision2D;
}  // namespace engine

namespace scripting {

class Trigger;

class TriggerEventNode : public engine::Reflected {
  KORVANI_ROOT_TYPE(TriggerEventNode)

 public:
  // The trigger has just been enabled, or is being disabled (its object going inactive, the
  // scene closing); each enable is followed by one disable before the next.
  virtual void TriggerEnabled(Trigger&) {}
  virtual void TriggerDisabled(Trigger&) {}

  // Contacts of the trigger's object that begin and end, in 3D and in the plane.
  virtual void CollisionEnter(Trigger&, const engine::Collision&) {}
  virtual void CollisionExit(Trigger&, const engine::Collision&) {}
  virtual void CollisionEnter2D(Trigger&, const engine::Collision2D&) {}
  virtual void CollisionExit2D(Trigger&, const engine::Collision2D&) {}
};

}  // namespace scripting
