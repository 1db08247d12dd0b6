/*
 * Shifts an object's local x and z by the bike's lean and wheelie inputs. OnStart finds the
 * inputs, the first frames settle the start position, and after that each update eases two timers
 * and places the object afresh from that start, so offsets never add up.
 */
#include "game/vehicles/player_leaning.h"

#include <algorithm>

#include "engine/scene/builder.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicles/bike_controller.h"

namespace Tarsel {

namespace {
constexpr int kSettleFrames = 10;

// Eases timer toward goal x smooth at one second a second; the share of the way, -1 to 1.
float Ease(float& timer, float goal, float smooth, float dt) {
  // Avoids dividing by zero below; the lean jumps straight to the goal.
  if (smooth <= 0) {
    timer = 0;
    return std::clamp(goal, -1.0f, 1.0f);
  }
  const float want = std::clamp(goal, -1.0f, 1.0f) * smooth;
  // With smooth 0.5, goal 1 and dt 0.02, the timer goes from 0 to 0.02, a share of 0.04.
  timer = timer < want ? std::min(timer + dt, want) : std::max(timer - dt, want);
  return timer / smooth;
}
}  // namespace

void PlayerLeaning::Describe(engine::TypeBuilder<PlayerLeaning>&) {}

void PlayerLeaning::OnStart() { bikeInput = object().GetComponentInParent<Input_Manager>(); }

void PlayerLeaning::OnUpdate() {
  if (frameCount < kSettleFrames) {
    if (++frameCount == kSettleFrames) startPosition = transform().localPosition();
    return;
  }
  const float lean = bikeInput ? bikeInput->leanInput : 0, wheelie = bikeInput ? bikeInput->wheelieInput : 0;
  const float dt = world().deltaTime();
  const float side = Ease(rightLeanTimer, lean, rightLeanSmoothTime, dt);
  const float ahead = Ease(forwardLeanTimer, -wheelie, forwardLeanSmoothTime, dt);
  engine::Vec3 p = startPosition;
  p.x += side * maxLeanSide;
  // maxLeanBack carries its own sign: ahead -1 gives 1 * -0.3, so 0.3 m back.
  p.z += ahead >= 0 ? ahead * maxLeanForward : -ahead * maxLeanBack;
  p.y = transform().localPosition().y;
  transform().SetLocalPosition(p);
}

}  // namespace Tarsel
