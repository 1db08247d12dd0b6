// The fades: alpha moves once a frame by the frame's game time over the duration, so they stand
// still at a time scale of 0; a fade over 0 s is full on its first step, in a frame of no time
// too. Several may run on one group, each to its own end; nothing stops a running one.

#include "engine/ui/canvas.h"
#include "game/core/game_manager.h"

namespace Korvani {

namespace {
constexpr float kDefaultDuration = 1;  // seconds, for a negative duration
constexpr float kSlack = 1e-6f;        // sums of frame times fall short of a whole by this much

float Duration(float d) { return d < 0 ? kDefaultDuration : d; }

// One frame's step of alpha towards target (0 or 1).
float Step(float alpha, float target, float duration, float frameTime) {
  if (duration <= 0) return target;
  const float moved = alpha + (target > alpha ? 1 : -1) * frameTime / duration;
  if (std::abs(moved - target) <= kSlack || (target > alpha) == (moved > target)) return target;
  return moved;
}

void SetBlocking(engine::ui::CanvasGroup& group, bool blocking) {
  group.blocksPointer = blocking;
  group.interactable = blocking;
}
}  // namespace

engine::Task<> GameManager::FadeInRoutine(engine::Ref<engine::ui::CanvasGroup> group, float duration) {
  group->alpha = 0;
  for (;;) {
    group->alpha = Step(group->alpha, 1, duration, world().deltaTime());
    if (group->alpha >= 1) break;
    co_await engine::wait::NextFrame{};
  }
  SetBlocking(*group, true);
}

engine::Task<> GameManager::FadeOutRoutine(engine::Ref<engine::ui::CanvasGroup> group, float duration) {
  group->alpha = 1;
  for (;;) {
    group->alpha = Step(group->alpha, 0, duration, world().deltaTime());
    if (group->alpha <= 0) break;
    co_await engine::wait::NextFrame{};
  }
  SetBlocking(*group, false);
}

engine::Task<> GameManager::FadeInThenOutRoutine(engine::Ref<engine::ui::CanvasGroup> group, float delay,
                                                 float duration) {
  co_await FadeInRoutine(group, duration);
  co_await engine::wait::Seconds{delay};
  co_await FadeOutRoutine(group, duration);
}

void GameManager::FadeIdle() { StartRoutine(FadeInRoutine(fadeCanvas, 0)); }
void GameManager::FadeIn(float duration) { StartRoutine(FadeInRoutine(fadeCanvas, Duration(duration))); }
void GameManager::FadeOut(float duration) { StartRoutine(FadeOutRoutine(fadeCanvas, Duration(duration))); }
void GameManager::FadeInThenFadeOut(float delay, float duration) {
  StartRoutine(FadeInThenOutRoutine(fadeCanvas, delay, Duration(duration)));
}

void GameManager::FadeIdleUI(UIPanel uIPanel) {
  if (uIPanel == UIPanel::UIGameplay) StartRoutine(FadeInRoutine(fadeGameplay, 0));
}
void GameManager::FadeInUI(UIPanel uIPanel, float duration) {
  if (uIPanel == UIPanel::UIGameplay) StartRoutine(FadeInRoutine(fadeGameplay, Duration(duration)));
}
void GameManager::FadeOutUI(UIPanel uIPanel, float duration) {
  if (uIPanel == UIPanel::UIGameplay) StartRoutine(FadeOutRoutine(fadeGameplay, Duration(duration)));
}

}  // namespace Korvani
