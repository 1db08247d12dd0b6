#pragma once
// A bone that a solver poses after the frame's animation. It keeps the animated local pose apart
// from the pose last written here: a bone that nothing animated since still holds what was
// written, and is solved from its animated pose again rather than from itself, so weights blend
// from the animation each frame and never creep.

#include "engine/base/maths.h"
#include "engine/scene/object.h"

namespace character {

struct PosedBone {
  engine::Ref<engine::Transform> transform;
  engine::Vec3 animatedPosition{0};
  engine::Quat animatedRotation{1, 0, 0, 0};
  engine::Vec3 writtenPosition{0};
  engine::Quat writtenRotation{1, 0, 0, 0};
  bool written = false;

  // Takes the bone's pose as the animated one, unless it is still the one written here.
  void Read();
  // Puts the animated pose back.
  void Restore();
  // Notes the pose now on the bone as the one written here.
  void Write();
};

}  // namespace character
