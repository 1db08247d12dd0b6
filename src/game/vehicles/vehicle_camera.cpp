#include "game/vehicles/vehicle_camera.h"

#include <algorithm>

#include "engine/graphics/components.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "kits/scripting/hotspot.h"

namespace Korvani {

void VehicleCamera::OnStart() { manager = &GameManager::Instance(); }

// Enabled by the vehicle's actions on entry: the target is whatever is being driven now.
void VehicleCamera::OnEnable() {
  if (!manager) manager = &GameManager::Instance();
  if (engine::SceneObject* vehicle = manager->GetCurrentVehicle()) target = &vehicle->transform();
}

// Smoothed across the ground by a fixed fraction a frame (so it does not follow the frame
// time), while the height follows at once. A vehicle is drawn between its last two physics
// steps, so the camera follows that drawn pose: following the stepped one would shake the
// picture whenever frames and steps fall out of time.
void VehicleCamera::OnLateUpdate() {
  if (!target) return;
  const auto* body = target->object().GetComponent<engine::Rigidbody>();
  const engine::Vec3 p = body ? body->interpolatedPosition() : target->position();
  const engine::Vec3 d = (body ? body->interpolatedRotation() : target->rotation()) * offset;
  const engine::Vec3 c = transform().position();
  const float t = std::clamp(smoothSpeed, 0.0f, 1.0f);
  const engine::Vec3 next{c.x + (p.x + d.x - c.x) * t, p.y + offset.y, c.z + (p.z + d.z - c.z) * t};
  transform().SetPosition(next);
  if (p != next) transform().SetRotation(engine::LookRotation(p - next, engine::kUp));
}

}  // namespace Korvani

void CameraFollow::OnStart() {
  if (!mainCam)
    if (engine::graphics::Camera* camera = scripting::MainCamera(world())) mainCam = &camera->transform();
  if (!mainCam || !carTransform) return;
  initialCameraPosition = mainCam->position();
  initialCarPosition = carTransform->position();
  absoluteInitCameraPosition = initialCameraPosition - initialCarPosition;
}

// Per physics step, so 50 steps a second at followSpeed 2 close 4% of the gap each.
void CameraFollow::OnPhysicsStep() {
  if (!mainCam || !carTransform) return;
  const engine::Vec3 c = mainCam->position();
  const float t = std::clamp(followSpeed * engine::World::kPhysicsStep, 0.0f, 1.0f);
  mainCam->SetPosition(c + (carTransform->position() + absoluteInitCameraPosition - c) * t);
}
