/*
 * Finds a script's world through the running object, else the target, else the current world.
 */
#include "kits/scripting/args.h"

#include "engine/scene/world.h"

namespace scripting {

engine::World& WorldOf(const Args& args) {
  if (engine::SceneObject* o = args.self.get()) return o->world();
  if (engine::SceneObject* o = args.target.get()) return o->world();
  return engine::World::Current();
}

}  // namespace scripting
