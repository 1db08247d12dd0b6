/*
 * Contacts in space and in the plane are both reduced to an object and a speed, then judged by the
 * same code in Collided. That method filters first, records the object next and fires the trigger
 * last.
 */
#include "game/nodes/general/collision_velocity.h"

#include <glm/geometric.hpp>

#include "engine/physics/collision.h"
#include "kits/scripting/trigger.h"

void EventOnCollisionVelocity::CollisionEnter(scripting::Trigger& trigger, const engine::Collision& collision) {
  // The base handler runs first for every contact, including those too slow to fire this event.
  PhysicsEvent::CollisionEnter(trigger, collision);
  // The length drops direction: a relative velocity of (3, 0, 4) gives a speed of 5.
  Collided(trigger, collision.object, glm::length(collision.relativeVelocity));
}

void EventOnCollisionVelocity::CollisionEnter2D(scripting::Trigger& trigger, const engine::Collision2D& collision) {
  PhysicsEvent::CollisionEnter2D(trigger, collision);
  Collided(trigger, collision.object, glm::length(collision.relativeVelocity));
}

void EventOnCollisionVelocity::Collided(scripting::Trigger& trigger, engine::SceneObject* other, float speed) {
  if (!other || !Active(trigger) || !Matches(trigger, *other)) return;
  // The threshold itself passes: at a target of 5, a speed of 5 fires and 4.9 does not.
  if (speed < m_TargetVelocity) return;
  // Recorded before firing, so instructions the trigger starts can already read this object as the
  // last collided.
  scripting::SetLastCollided(trigger.world(), *other);
  trigger.FireAt(other);
}

void EventOnCollisionVelocity::Describe(engine::TypeBuilder<EventOnCollisionVelocity>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "On Collide Velocity";
  c.category = "Physics/On Collide Velocity";
  c.description = "Executed when the velocity collides with a game object";
  c.keywords = {"Crash", "Touch", "Bump", "Collision"};
  c.icon = "collision";
  c.iconColor = "blue";
}
