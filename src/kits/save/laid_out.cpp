/*
 * Records the names of the children still present and, on restoring, destroys those whose names
 * the record lacks. Children are matched by name alone.
 */
#include "kits/save/laid_out.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace save {

void LaidOut::CaptureState(Record& state) const {
  for (const engine::Transform* child : transform().children()) state.Set(child->object().name(), true);
}

void LaidOut::RestoreState(const Record& state) {
  // Collected first and destroyed afterwards, so that the list of children is not changed while it
  // is being walked.
  std::vector<engine::SceneObject*> taken;
  for (engine::Transform* child : transform().children())
    if (!state.Has(child->object().name())) taken.push_back(&child->object());
  for (engine::SceneObject* thing : taken) world().Destroy(*thing);
}

}  // namespace save
