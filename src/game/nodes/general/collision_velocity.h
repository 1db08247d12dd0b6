#pragma once
// "On Collide Velocity": fires its trigger when the trigger's object begins a collision with a
// matching object at a relative speed of at least m_TargetVelocity, with that object as the
// target; the object is also kept as the last to begin a collision ({LastCollided: }). The same
// holds for contacts in the plane, with their 2D relative velocity.
//
//   - Trigger:
//       event: {EventOnCollisionVelocity: {m_TargetVelocity: 5, match: Tag, tag: Car}}
//       instructions: [...]

#include "kits/scripting/physics_event.h"

class EventOnCollisionVelocity : public scripting::PhysicsEvent {
  KORVANI_TYPE(EventOnCollisionVelocity, scripting::PhysicsEvent, m_TargetVelocity)

 public:
  // m/s; the speed compared is the length of the relative velocity, so 0 lets every contact through.
  float m_TargetVelocity = 0;

  void CollisionEnter(scripting::Trigger& trigger, const engine::Collision& collision) override;
  void CollisionEnter2D(scripting::Trigger& trigger, const engine::Collision2D& collision) override;
  static void Describe(engine::TypeBuilder<EventOnCollisionVelocity>& type);

 private:
  void Collided(scripting::Trigger& trigger, engine::SceneObject* other, float speed);
};
