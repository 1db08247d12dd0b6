/*
 * Enabling restores full alpha and ensures one coroutine runs the notice through to its despawn.
 */
#include "game/core/notice_life.h"

#include <algorithm>

#include "engine/scene/pool.h"

namespace Korvani {

void NoticeLife::OnEnable() {
  if (group) group->alpha = 1;
  // A life still running keeps its countdown; no second one starts.
  if (!world().scheduler().IsRunning(routine_)) routine_ = StartRoutine(Life());
}

engine::Task<> NoticeLife::Life() {
  co_await engine::wait::Seconds{showSeconds};
  float left = fadeSeconds;
  // A fadeSeconds of 0 skips the loop, and so the division by it.
  while (left > 0 && group) {
    co_await engine::wait::NextFrame{};
    left -= world().deltaTime();
    group->alpha = std::clamp(left / fadeSeconds, 0.0f, 1.0f);
  }
  engine::ObjectPool::Of(world()).Despawn(object());
}

}  // namespace Korvani
