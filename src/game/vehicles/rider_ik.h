#pragma once
// A limb that reaches for a target: on the limb's last bone (a hand, a foot), it turns the
// chainLength bones above it so that its tip lands on the target, the middle joints bent toward
// the pole. Solved after every frame's updates, in the frame of the object above the chain
// (its root), so the limb keeps its rest pose relative to the body that carries it. It does
// nothing while hasCrashed: the ragdoll owns the bones then.
//
// Each solve starts from the rest pose blended in by snapBackStrength (1: from the rest pose,
// 0: from the last pose), then moves the joints back from the target and forward from the root
// in turn, up to iterations times, until the tip is within delta of it. A target out of reach
// straightens the limb toward it. The tip turns as the target has turned since the start.

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace Tarsel {

class IK : public engine::Component {
  KORVANI_TYPE(IK, engine::Component, chainLength, target, pole, iterations, delta, snapBackStrength, extraRotation,
               rotationParentNumber, hasCrashed)
  static void Describe(engine::TypeBuilder<IK>& type);

 public:
  int chainLength = 2;  // bones above the tip that turn, at least 1
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> pole;  // none: the joints bend as the rest pose leans
  int iterations = 10;
  float delta = 0.001f;           // metres: close enough to stop
  float snapBackStrength = 1;     // 0 to 1
  engine::Vec3 extraRotation{0};  // degrees, turning one bone after the solve (see below)
  int rotationParentNumber = 0;   // which bone extraRotation turns: 0 the tip, 1 the one above, ...
  bool hasCrashed = false;

  // The chain, root first: bones[0] turns at the shoulder or hip, bones.back() is the tip.
  std::vector<engine::Ref<engine::Transform>> bones;
  std::vector<float> boneLengths;            // metres, bones[i] to bones[i + 1]
  float chainSpan = 0;                       // metres, the sum of the lengths
  std::vector<engine::Vec3> positions;       // the solve's joint positions, in the root's frame
  std::vector<engine::Vec3> restDirections;  // bones[i] to bones[i + 1] at rest, root's frame
  std::vector<engine::Quat> restRotations;   // of each bone at rest, root's frame
  engine::Quat targetRestRotation{1, 0, 0, 0};
  engine::Ref<engine::Transform> root;  // the object above the chain; none: the world

  // Takes the rest pose from the bones as they stand; done at the first solve.
  void Init();
  void Solve();

 protected:
  void OnLateUpdate() override;

 private:
  bool ready_ = false;
  engine::Vec3 ToRoot(engine::Vec3 world) const;
  engine::Quat ToRoot(engine::Quat world) const;
  void Reach(engine::Vec3 goal);
  void BendTowardPole(engine::Vec3 polePoint);
  void Apply();
};

}  // namespace Tarsel
