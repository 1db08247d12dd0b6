/*
 * Hands the five animation types to the given registry, one Add for each, and keeps no state.
 */
#include "engine/animation/register.h"

#include "engine/animation/animation.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.Add<AnimationClip>();
  registry.Add<ClipBlender>();
  registry.Add<ClipSet>();
  registry.Add<ClipPlayer>();
  registry.Add<StateAnimator>();
}

}  // namespace engine
