#pragma once
// Turns a chain of bones after the frame's animation so that an axis of its last bone points at
// a target: a head that looks, a spine and arm that hold something toward a point.
//
//   - AimSolver:
//       bones: [Torso, Torso/Head]   # paths from this object, the chain's root first
//       axis: [0, 0, 1]              # in the last bone's space
//       target: /Town/Kiosk
//       positionWeight: 1
//
// The turn is shared along the chain, the root taking the least, and the last bone makes up what
// is left, so at weight 1 the axis meets the target exactly (unless the target sits on the last
// bone's origin, where nothing can point at it). The weight blends each bone from its animated
// turn to the aimed one: 0 leaves the animated pose as it is. The pose is worked out anew each
// frame, and disabling the solver gives the animated pose back.

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "kits/character/posed_bone.h"

namespace character {

class AimSolver : public engine::Component {
  KORVANI_TYPE(AimSolver, engine::Component, bones, axis, target, positionWeight, iterations)

 public:
  std::vector<std::string> bones;
  engine::Vec3 axis{0, 0, 1};
  engine::Ref<engine::Transform> target;  // none: the solver is off
  float positionWeight = 1;               // 0 to 1
  int iterations = 4;                     // passes along the chain; a long chain near its target needs more

  // Poses the chain now; the frame's late update does it too.
  void Solve();

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Find();
  void Aim(std::size_t from);

  std::vector<PosedBone> found_;
  bool searched_ = false;
};

}  // namespace character
