#pragma once
// Joints: a rigid body held to another body (or, with no connectedBody, to the world) at an
// anchor, free to turn within limits. The joint sits on the object of its own rigid body.
//
// A joint is built whenever both bodies are in the physics, and taken down when either goes
// (disabled, destroyed) or is rebuilt (a kinematic switch, a shape change); it is built again
// at the next step with the same rest pose. The rest pose, where every limit is measured from,
// is the two bodies' relative pose when the joint is first built. Linked bodies do not collide.
//
// Angles are degrees. axis and swingAxis are in the own object's frame and need not be unit
// length; a zero or parallel pair falls back to sensible axes. A connected body that was set
// and is destroyed leaves the joint unbuilt; it never falls back to the world.

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
struct JointRecord;

class Joint : public Component {
  KORVANI_TYPE(Joint, Component, connectedBody, anchor, axis, enableCollision)

 public:
  Ref<Rigidbody> connectedBody;  // none: held to the world where it stands
  Vec3 anchor{0};                // the pivot, in the own object's frame (unscaled)
  Vec3 axis{1, 0, 0};            // hinge: the turning axis; ball: the twist axis
  bool enableCollision = false;  // whether the two linked bodies still collide

  // Whether the constraint is in the physics now: both bodies there, one of them moving.
  bool IsBuilt() const { return record_ != nullptr; }
  // How the own body has turned from the rest pose, seen from the connected body (or the
  // world), in degrees: the twist about axis, and the swing of axis away from where it was.
  float CurrentTwist() const;
  float CurrentSwing() const;

  // The rest pose, taken when the joint is first enabled with its connected body set (so a
  // template's joints rest in the template's pose), else when the physics first finds both
  // bodies: the connected object's pose seen from the own object, or for a world joint the own
  // object's world pose.
  bool hasRest = false;
  Vec3 restPosition{0};
  Quat restRotation{1, 0, 0, 0};
  // Where the own object stands in the frame the limits are measured in (connected or world).
  Quat RelativeRotation() const;
  // Takes the rest pose from the objects as they stand, once; false while the connected body
  // is missing.
  bool TakeRest();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  JointRecord* record_ = nullptr;
};

// A ball and socket with a twist about axis and an elliptic swing cone: shoulders, hips, neck.
class BallJoint : public Joint {
  KORVANI_TYPE(BallJoint, Joint, swingAxis, twistMin, twistMax, swing1, swing2)

 public:
  Vec3 swingAxis{0, 1, 0};  // the first swing turns about this axis, the second about axis x swingAxis
  float twistMin = -20;     // degrees, at or below twistMax
  float twistMax = 20;
  float swing1 = 30;  // degrees each way, 0 to 180
  float swing2 = 30;
};

// A hinge with limits: elbows, knees. With minAngle above maxAngle it turns freely.
class HingeJoint : public Joint {
  KORVANI_TYPE(HingeJoint, Joint, minAngle, maxAngle)

 public:
  float minAngle = -45;  // degrees, about axis by the left-hand rule
  float maxAngle = 45;
};

}  // namespace engine
