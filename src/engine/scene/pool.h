#pragma once
// The object pool: objects made from a template are switched off and kept on despawn, and
// switched on again by the next spawn of that template. A first spawn runs OnCreate and
// OnEnable; a reused object gets only OnEnable.

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/world.h"

namespace engine {

class ObjectPool : public WorldService {
 public:
  // The world's pool, made on first use.
  static ObjectPool& Of(World& world);

  SceneObject& Spawn(const Template& from, Vec3 position, Quat rotation, Transform* parent = nullptr);
  SceneObject& Spawn(const Template& from, Transform* parent = nullptr);
  // Switches the object off for reuse, now or after delay seconds of game time. An object the
  // pool did not make is destroyed instead.
  void Despawn(SceneObject& object, float delay = 0);
  // Makes count objects ahead of need, switched off.
  void Prewarm(const Template& from, int count, Transform* parent = nullptr);
  bool IsPooled(const SceneObject& object) const;
  int AvailableCount(const Template& from) const;

  void FrameEnd(World& world) override;

 private:
  struct Entry {
    const Template* from;
    Ref<SceneObject> object;
    bool available;
  };
  struct Timed {
    Ref<SceneObject> object;
    double at;
  };
  Entry* Find(const SceneObject& object);
  std::vector<Entry> entries_;
  std::vector<Timed> timed_;
};

}  // namespace engine
