#include "kits/character/orbit_camera.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "kits/character/character_controller.h"
#include "kits/touch/controls.h"

namespace character {

void OrbitCamera::Turn(float x, float y) {
  yaw = std::fmod(yaw + x * sensitivity + 360.0f, 360.0f);
  pitch = std::clamp(pitch - y * sensitivity, minPitch, maxPitch);  // moving up looks up
}

void OrbitCamera::OnEnable() {
  if (input) input->Enable();
}

void OrbitCamera::OnDisable() {
  if (input) input->Disable();
}

void OrbitCamera::OnLateUpdate() {
  touch::Controls& c = touch::Controls::Of(world());
  if (dragButton.empty() || c.Held(dragButton)) {
    const engine::Vec2 turn = input ? input->Read() : engine::Vec2(c.Axis(xAxis), c.Axis(yAxis));
    Turn(turn.x, turn.y);
  }
  Follow();
}

void OrbitCamera::Follow() {
  // A target out of the scene (the player while in a vehicle) leaves the camera to whatever
  // follows instead.
  if (!target || !target->object().activeInHierarchy()) return;
  engine::Vec3 feet = target->position();
  const CharacterController* self = target->object().GetComponent<CharacterController>();
  if (self) feet = self->interpolatedPosition();
  else if (const auto* body = target->object().GetComponent<engine::Rigidbody>()) feet = body->interpolatedPosition();
  const engine::Vec3 pivot = feet + targetOffset;
  const engine::Quat rot = engine::QuatFromEuler({pitch, yaw, 0});
  const engine::Vec3 back = rot * -engine::kForward;
  float reach = distance;
  // A sphere cast from the target outwards, skipping the target's own capsule.
  auto hit = engine::Physics::Of(world()).CapsuleCast(pivot, pivot, collisionRadius, back, distance, collisionMask,
                                                      engine::QueryTriggers::Ignore, self);
  if (hit) reach = hit->distance;
  reach = std::max(reach, minDistance);
  transform().SetPositionAndRotation(pivot + back * reach, rot);
}

}  // namespace character
