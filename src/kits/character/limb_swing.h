#pragma once
// Swings a figure's limbs as its character walks: each named child turns about its own x axis
// (from the shoulder or the hip) by a sine of the distance walked, wider the faster it goes,
// and settles back to the pose it was given when the character stops.

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace character {

struct SwingingLimb {
  std::string name;  // path of the limb from this object, as Transform::Find reads it
  float phase = 0;   // degrees: 180 swings against the limbs at 0
  float scale = 1;   // times the swing
  KORVANI_RECORD(SwingingLimb, name, phase, scale)
};

class LimbSwing : public engine::Component {
  KORVANI_TYPE(LimbSwing, engine::Component, limbs, degreesPerSpeed, maxSwing, stride, strideGrowth, dampTime)

 public:
  std::vector<SwingingLimb> limbs;
  float degreesPerSpeed = 12;  // swing either way per m/s across the ground
  float maxSwing = 45;         // degrees either way
  float stride = 0.9f;         // metres walked for a whole swing, standing still
  float strideGrowth = 0.3f;   // metres more per m/s, so a run's stride is longer
  float dampTime = 0.12f;      // seconds for the speed to ease in and out

  float speed() const { return speed_; }  // m/s, eased
  // The swing of a named limb now, degrees; 0 for an unknown name.
  float Angle(const std::string& name) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Found {
    engine::Ref<engine::Transform> limb;
    engine::Quat rest{1, 0, 0, 0};
    float angle = 0;
  };
  std::vector<Found> found_;
  float speed_ = 0;
  float cycle_ = 0;  // radians
};

}  // namespace character
