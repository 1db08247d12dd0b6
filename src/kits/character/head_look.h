#pragma once
// Turns a figure's head toward a point: the named child turns about its own axes, yaw first,
// then pitch, within limits, easing at a set speed, and back to the pose it was given when
// nothing is to be looked at. Whoever sets the point names itself, so that one looker's
// clearing does not take away another's later point.

#include <string>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace character {

class HeadLook : public engine::Component {
  KORVANI_TYPE(HeadLook, engine::Component, head, maxYaw, maxPitch, turnSpeed)

 public:
  std::string head = "Head";  // path of the head from this object, as Transform::Find reads it
  float maxYaw = 70;          // degrees either side
  float maxPitch = 35;        // degrees up or down
  float turnSpeed = 240;      // degrees a second

  void SetLookTarget(const void* who, engine::Vec3 worldPoint);
  // Forgets the point if who set the current one.
  void ClearLookTarget(const void* who);
  bool HasLookTarget() const { return owner_ != nullptr; }
  engine::Vec3 lookTarget() const { return point_; }
  // The head's turn now, degrees: x pitch (positive down), y yaw (positive right).
  engine::Vec2 angles() const { return {pitch_, yaw_}; }

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  engine::Ref<engine::Transform> head_;
  engine::Quat rest_{1, 0, 0, 0};
  const void* owner_ = nullptr;
  engine::Vec3 point_{0};
  float yaw_ = 0, pitch_ = 0;
};

}  // namespace character
