/*
 * Moves the walker and turns the view by the mouse: yaw goes to the body, pitch to the camera
 * alone. The menu's collapse event, connected at start, sets stopCamRotation, which pauses Look
 * but not the walking.
 */
#include "game/placement/player_controller.h"

#include "engine/graphics/components.h"
#include "engine/input/input.h"
#include "game/placement/object_selector.h"

namespace BuildSystem {

void PlayerController::OnStart() {
  controller = object().GetComponent<character::CharacterController>();
  myTransform = &transform();
  if (auto* camera = object().GetComponentInChildren<engine::graphics::Camera>(engine::Search::IncludeInactive))
    cam = &camera->transform();
  selector = object().GetComponent<ObjectSelector>();
  if (selector) blocking_ = selector->OnMenuCollapse.code.Connect([this](bool val) { BlockCamera(val); });
}

void PlayerController::OnDisable() {
  // Not added again when enabled again.
  blocking_.Disconnect();
}

void PlayerController::OnUpdate() {
  const engine::Input& input = engine::Input::Of(world());
  const float v = input.GetAxis("Vertical");
  const float h = input.GetAxis("Horizontal");
  if (controller) controller->SimpleMove(MoveSpeed * (v * transform().forward() + h * transform().right()));
  if (!stopCamRotation) Look();
}

void PlayerController::Look() {
  const engine::Input& input = engine::Input::Of(world());
  const float turn = input.GetAxis("Mouse X") * RotSpeed;
  transform().SetRotation(transform().rotation() * glm::angleAxis(glm::radians(turn), engine::kUp));
  vertRot = RotSpeed * -input.GetAxis("Mouse Y");
  if (!cam) return;
  const engine::Vec3 euler = cam->eulerAngles();
  const float p = euler.x;
  // The band is one degree wider than the limit, so a camera resting on the limit stays inside
  // after small rounding. With camAngle 20 it is 0 to 21 and 339 to 360.
  if (p <= camAngle + 1 || p >= 360 - camAngle - 1) {
    float n = p + vertRot;
    // Angles up to 180 count as one side of level, larger ones as the other. With camAngle 20, 19
    // + 5 = 24 becomes 20, and 342 - 5 = 337 becomes 340; 2 - 5 = -3 passes both tests unchanged.
    if (n <= 180 && n > camAngle) n = camAngle;
    if (n > 180 && n < 360 - camAngle) n = 360 - camAngle;
    cam->SetEulerAngles({n, euler.y, 0});
  } else {
    // Out of the band, as after a turn that rolled it: straight back to no rotation.
    cam->SetRotation(engine::Quat(1, 0, 0, 0));
  }
}

}  // namespace BuildSystem
