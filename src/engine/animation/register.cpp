#include "engine/animation/register.h"

#include "engine/animation/animation.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.Add<AnimationClip>();
  registry.Add<ClipBlender>();
  registry.Add<ClipPlayer>();
}

}  // namespace engine
