#pragma once
// Moves the rider's body target with the bike's controls: sideways with the lean input and
// forward or back with the wheelie input (a wheelie leans back, its opposite forward), each
// easing in over its smooth time, up and down never. On an object below the bike; it waits out
// its first 10 frames so the rider is seated before it starts. Offsets are metres in the
// parent's frame, from where the object stood then.

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace Tarsel {

class Input_Manager;

class PlayerLeaning : public engine::Component {
  KORVANI_TYPE(PlayerLeaning, engine::Component, maxLeanForward, maxLeanBack, maxLeanSide, forwardLeanSmoothTime,
               rightLeanSmoothTime)
  static void Describe(engine::TypeBuilder<PlayerLeaning>& type);

 public:
  float maxLeanForward = 0.5f;         // metres forward at full forward input
  float maxLeanBack = -0.3f;           // metres (negative: back) at full wheelie
  float maxLeanSide = 0.45f;           // metres to either side at full lean
  float forwardLeanSmoothTime = 0.5f;  // seconds from upright to full
  float rightLeanSmoothTime = 0.5f;
  // The timers: how far each lean has eased in, from -smooth time to +smooth time (seconds).
  float forwardLeanTimer = 0;
  float rightLeanTimer = 0;
  int frameCount = 0;                    // frames seen, up to the 10 it waits
  engine::Vec3 startPosition{0};         // local, when it started moving
  engine::Ref<Input_Manager> bikeInput;  // the bike's controls, on the bike above

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Tarsel
