#pragma once
// Feeds an animated figure from its character: the horizontal speed (eased), the vertical
// speed and whether it stands on the ground, as named parameters for the animator.

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace character {

class FigureDriver : public engine::Component {
  KORVANI_TYPE(FigureDriver, engine::Component, speedParameter, groundedParameter, verticalParameter, dampTime)

 public:
  std::string speedParameter = "Speed";        // m/s across the ground
  std::string groundedParameter = "Grounded";  // 1 or 0
  std::string verticalParameter = "VerticalSpeed";
  float dampTime = 0.1f;  // seconds for the speed to ease in

  float Parameter(const std::string& name) const;
  const std::map<std::string, float>& parameters() const { return parameters_; }

 protected:
  void OnUpdate() override;

 private:
  std::map<std::string, float> parameters_;
};

}  // namespace character
