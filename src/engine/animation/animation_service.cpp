// The world's animation step: every enabled player, once a frame, in the order enabled.

#include <algorithm>
#include <exception>

#include "engine/animation/animation.h"
#include "engine/base/log.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// A player that throws loses its step for this frame only; the others go on.
template <class T>
void StepAll(const std::vector<T*>& list, float delta) {
  // By index: a step may not add players, but a copy of the list would cost a frame's worth
  // of allocations for nothing.
  for (std::size_t i = 0; i < list.size(); ++i) {
    T& p = *list[i];
    if (!p.IsAlive() || !p.isActiveAndEnabled()) continue;
    try {
      p.Step(delta);
    } catch (const std::exception& e) {
      log::Error("{}: {}", DescribeComponent(&p), e.what());
    }
  }
}

}  // namespace

Animation& Animation::Of(World& world) {
  if (auto* a = world.GetService<Animation>()) return *a;
  return world.AddService(std::make_unique<Animation>());
}

void Animation::Add(ClipBlender& blender) { AddOnce(blenders_, blender); }
void Animation::Remove(ClipBlender& blender) { std::erase(blenders_, &blender); }
void Animation::Add(ClipPlayer& player) { AddOnce(players_, player); }
void Animation::Remove(ClipPlayer& player) { std::erase(players_, &player); }
void Animation::Add(StateAnimator& animator) { AddOnce(animators_, animator); }
void Animation::Remove(StateAnimator& animator) { std::erase(animators_, &animator); }

void Animation::Animate(World&, float delta) {
  StepAll(blenders_, delta);
  StepAll(players_, delta);
  StepAll(animators_, delta);
}

}  // namespace engine
