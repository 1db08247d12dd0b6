/*
 * Each late update works out a clamped yaw and pitch toward the held point, or zero when nobody
 * holds one, and steps the current angles there. OnStart has to find the head and keep its rest
 * rotation first; without a head the update does nothing.
 */
#include "kits/character/head_look.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace character {

void HeadLook::SetLookTarget(const void* who, engine::Vec3 worldPoint) {
  owner_ = who;
  point_ = worldPoint;
}

void HeadLook::ClearLookTarget(const void* who) {
  if (owner_ == who) owner_ = nullptr;
}

void HeadLook::OnStart() {
  head_ = transform().Find(head);
  if (head_) rest_ = head_->localRotation();
}

namespace {
float Toward(float from, float to, float step) {
  // The min and max stop the step at the goal, so the angle never swings past it.
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
}  // namespace

void HeadLook::OnLateUpdate() {
  if (!head_) return;
  float yaw = 0, pitch = 0;
  if (owner_) {
    // In the space of the head's parent, so that the figure's own turn is taken out.
    const engine::Transform* parent = head_->parent();
    engine::Vec3 d = point_ - head_->position();
    if (parent) d = parent->InverseTransformDirection(d);
    const float across = std::hypot(d.x, d.z);
    if (across > 1e-4f || std::abs(d.y) > 1e-4f) {
      yaw = std::clamp(glm::degrees(std::atan2(d.x, d.z)), -maxYaw, maxYaw);
      // Pitch is positive downward, hence -d.y: a point at 45 degrees up gives -45, held to -35 by
      // the default limit.
      pitch = std::clamp(glm::degrees(std::atan2(-d.y, across)), -maxPitch, maxPitch);
    }
  }
  const float step = turnSpeed * world().deltaTime();
  yaw_ = Toward(yaw_, yaw, step);
  pitch_ = Toward(pitch_, pitch, step);
  // Built from the rest rotation each time, so turns do not pile up from frame to frame.
  head_->SetLocalRotation(rest_ * engine::QuatFromEuler({pitch_, yaw_, 0}));
}

}  // namespace character
