#pragma once
// Poses a figure to targets after its animation: the body (this object, moved so that its
// pivot, the hips, lands on the body target) and the two arms and two legs, each reaching its
// hand or foot for a target. A seated driver is posed this way: hips on the seat, hands on the
// wheel or the bars, feet on the pedals or the footboard.
//
// Each effector has a position weight and a rotation weight, 0 to 1: at 0 the animated pose
// stands, at 1 the target is met as far as the limb reaches; a target out of reach straightens
// the limb toward it. An effector without a target does nothing. The pose is worked out anew
// each frame from the animated one, so weights blend and never creep.
//
// A limb is two bones, the upper (shoulder, hip) and the lower (elbow, knee), bent in the
// plane of the bend hint, with an optional end bone (hand, foot) whose origin is the point that
// reaches; or one bone (a one-piece arm or leg) aimed so that its tip points at the target.
// Rotation weights turn the end bone, so a limb without one ignores them.

#include <string>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "kits/character/posed_bone.h"

namespace character {

struct IKEffector {
  engine::Ref<engine::Transform> target;  // none: the effector is off
  float positionWeight = 0;               // 0 to 1
  float rotationWeight = 0;               // 0 to 1
  KORVANI_RECORD(IKEffector, target, positionWeight, rotationWeight)
};

struct IKLimb {
  std::string upper;               // paths from this object, as Transform::Find reads them; upper is needed
  std::string lower;               // empty: a one-piece limb
  std::string end;                 // empty: the tip of the last bone reaches
  engine::Vec3 tip{0, -0.6f, 0};   // metres, in the last bone's space; used without an end bone
  engine::Vec3 bendHint{0, 0, 1};  // in this object's space: where the elbow or knee points
  KORVANI_RECORD(IKLimb, upper, lower, end, tip, bendHint)
};

class BipedIK : public engine::Component {
  KORVANI_TYPE(BipedIK, engine::Component, bodyPivot, leftArm, rightArm, leftLeg, rightLeg, body, leftHand, rightHand,
               leftFoot, rightFoot)

 public:
  engine::Vec3 bodyPivot{0, 0.87f, 0};  // metres in this object's space: the point put on the body target
  IKLimb leftArm, rightArm, leftLeg, rightLeg;
  IKEffector body, leftHand, rightHand, leftFoot, rightFoot;

  // Poses the figure now; the frame's late update does it too.
  void Solve();

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  using Bone = PosedBone;
  struct FoundLimb {
    Bone upper, lower, end;
  };

  void Find();
  void SolveBody();
  void SolveLimb(const IKLimb& limb, FoundLimb& found, const IKEffector& effector);

  Bone body_;
  FoundLimb limbs_[4];
  bool found_ = false;
};

}  // namespace character
