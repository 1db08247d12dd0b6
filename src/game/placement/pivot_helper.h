#pragma once
// Marks the stand-in parent that the object placer puts above a ghost whose own origin is not
// at its base: the parent's origin sits at the bottom centre of the ghost's bounds, so that
// the aim point puts the ghost's base on the ground.

#include "engine/scene/component.h"

namespace BuildSystem {

class PivotHelper : public engine::Component {
 public:
  KORVANI_TYPE(PivotHelper, engine::Component)

  // Moves the ghost (the first child) to the top level where it stands, destroys this parent
  // 0.1 s of game time later and returns the ghost; none when the parent has no child.
  engine::Transform* DeletePivot();
};

}  // namespace BuildSystem
