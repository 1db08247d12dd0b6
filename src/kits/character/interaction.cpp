/*
 * Picks the nearest tracker within reach and view and runs its instructions. Target chooses again
 * only when the frame count has moved on or the focus was disabled, and Interact goes through it,
 * so both act on the same choice. Each run holds a count on its tracker while it lasts, so runs
 * may overlap.
 */
#include "kits/character/interaction.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/world.h"

namespace character {

void InteractionTracker::Interact(engine::SceneObject* who) {
  // Without a who, the tracker's own object is the target as well.
  RunScript(Run(scripting::Args(&object(), who ? who : &object())));
}

engine::Task<> InteractionTracker::Run(scripting::Args args) {
  // Counted down on every way out, an exception included.
  struct Count {
    int& n;
    explicit Count(int& n) : n(n) { ++n; }
    ~Count() { --n; }
  };
  // Lives in the coroutine's frame, so the count stays raised across the wait below.
  Count count(running_);
  co_await onInteract.Run(args);
}

void InteractionFocus::Interact() {
  if (InteractionTracker* t = Target()) t->Interact(&object());
}

void InteractionFocus::Describe(engine::TypeBuilder<InteractionFocus>& type) {
  type.Operation("Interact", &InteractionFocus::Interact);
}

InteractionTracker* InteractionFocus::Target() const {
  if (!isActiveAndEnabled()) return nullptr;
  if (chosenIn_ != world().frameCount()) Choose();
  return target_.get();
}

void InteractionFocus::OnUpdate() { Target(); }

void InteractionFocus::Choose() const {
  chosenIn_ = world().frameCount();
  const engine::Vec3 from = transform().position();
  engine::Vec3 facing = transform().forward();
  facing.y = 0;
  const float facingLength = glm::length(facing);
  // Half lies on each side: 200 degrees takes in trackers up to 100 degrees off forward, slightly
  // behind the shoulder.
  const float halfCone = glm::radians(viewAngle) / 2;
  InteractionTracker* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (InteractionTracker* t : world().FindComponents<InteractionTracker>()) {
    if (!t->enabled() || &t->object() == &object()) continue;
    engine::Vec3 to = t->transform().position() - from;
    to.y = 0;
    const float distance = glm::length(to);
    // At equal distances the tracker met first stays.
    if (distance > reach || distance >= bestDistance) continue;
    // Within a few centimetres, or when the character has no facing, the direction does not count.
    if (viewAngle < 360 && distance > 0.05f && facingLength > 0) {
      const float cosine = glm::dot(to / distance, facing / facingLength);
      // Rounding can carry the cosine just past -1, where acos gives NaN; that compares false and
      // would let in a tracker directly behind.
      if (std::acos(std::clamp(cosine, -1.0f, 1.0f)) > halfCone) continue;
    }
    best = t;
    bestDistance = distance;
  }
  target_ = best;
}

}  // namespace character
