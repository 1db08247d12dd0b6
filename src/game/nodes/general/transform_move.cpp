/*
 * Places the target on the reference in a single call, choosing between the physics body and the
 * plain transform. Both objects are looked up before anything moves, so a missing one throws and
 * leaves the target where it was.
 */
#include "game/nodes/general/transform_move.h"

#include "engine/base/errors.h"
#include "engine/physics/rigidbody.h"

namespace {

engine::SceneObject& RequireObject(const scripting::ObjectField& field, const scripting::Args& args) {
  // The field is resolved once, and its description goes into the error so that the faulty field
  // can be found.
  engine::SceneObject* object = field.Get(args);
  if (!object) throw engine::MissingReferenceError("Transform Move: " + field.Describe() + " names no object");
  return *object;
}

}  // namespace

engine::Task<> TransformMovePosition::Run(scripting::Args args) {
  engine::Transform& target = RequireObject(m_Target, args).transform();
  const engine::Transform& reference = RequireObject(m_Reference, args).transform();
  if (auto* body = target.object().GetComponent<engine::Rigidbody>()) {
    body->MovePosition(reference.position());
    if (m_Rotate) body->MoveRotation(reference.rotation());
  } else {
    target.SetPosition(reference.position());
    if (m_Rotate) target.SetEulerAngles(reference.eulerAngles());
  }
  // Nothing is awaited. With a body, the task is complete before the physics step has carried out
  // the move.
  return engine::Completed();
}

void TransformMovePosition::Describe(engine::TypeBuilder<TransformMovePosition>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Transform Move";
  c.category = "Korvani/Transform/Transform Move";
  c.icon = "rotation";
  c.iconColor = "yellow";
}
