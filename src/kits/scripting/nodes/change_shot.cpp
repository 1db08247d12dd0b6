/*
 * Resolves a camera and a camera shot from the running args and lets the shot take the camera
 * over, in a single call without waiting.
 */
#include "kits/scripting/nodes/change_shot.h"

#include "engine/base/errors.h"
#include "engine/graphics/components.h"

engine::Task<> InstructionCameraChangeShot::Run(scripting::Args args) {
  auto* camera = m_Camera.GetComponent<engine::graphics::Camera>(args);
  if (!camera) throw engine::MissingReferenceError("Change Shot: " + m_Camera.Describe() + " has no camera");
  const scripting::CameraShot* shot = m_Shot.Get(args);
  if (!shot) throw engine::MissingReferenceError("Change Shot: " + m_Shot.Describe() + " has no camera shot");
  // Both lookups come before this, so a missing camera or shot throws while the camera still has
  // its old view.
  shot->TakeOver(*camera);
  return engine::Completed();
}

std::optional<std::string> InstructionCameraChangeShot::Caption() const {
  return "Change " + m_Camera.Describe() + " to " + m_Shot.Describe();
}

void InstructionCameraChangeShot::Describe(engine::TypeBuilder<InstructionCameraChangeShot>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Change Shot";
  c.category = "Cameras/Change Shot";
  c.description = "Moves a camera to a camera shot and gives it the shot's lens";
  c.keywords = {"Camera", "Shot", "View", "Cut"};
  c.icon = "camera shot";
  c.iconColor = "blue";
}
