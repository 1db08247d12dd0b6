#pragma once
// The object pool: objects made from a template are switched off and kept on despawn, and
// switched on again by the next spawn of that template. A first spawn runs OnCreate and
// OnEnable; a reused object gets only OnEnable.
//
// The template may also be a live object of the scene: its copies (clone.h) are pooled apart
// from every other template's, and stay pooled after the original has gone.

#include <memory>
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
  // A copy of a live object, at the parent's pose (the origin, unturned, at the top level
  // without one).
  SceneObject& Spawn(const SceneObject& original, Transform* parent = nullptr);
  // Switches the object off for reuse, now or after delay seconds of game time. An object the
  // pool did not make is destroyed instead.
  void Despawn(SceneObject& object, float delay = 0);
  // Makes count objects ahead of need, switched off.
  void Prewarm(const Template& from, int count, Transform* parent = nullptr);
  int AvailableCount(const Template& from) const;
  int AvailableCount(const SceneObject& original) const;

  void FrameEnd(World& world) override;

 private:
  // What an object was made from: a template, or a live original, known by its anchor, which
  // the entry keeps so that no later object can be mistaken for it.
  struct Source {
    const Template* from = nullptr;
    std::shared_ptr<const void> original;
    bool operator==(const Source& other) const { return from == other.from && original == other.original; }
  };
  struct Entry {
    Source source;
    Ref<SceneObject> object;
    bool available;
  };
  static Source SourceOf(const SceneObject& original) { return {nullptr, original.anchor()}; }
  SceneObject* Reuse(const Source& source, Transform* parent, Vec3 position, Quat rotation);
  int Available(const Source& source) const;
  struct Timed {
    Ref<SceneObject> object;
    double at;
  };
  Entry* Find(const SceneObject& object);
  std::vector<Entry> entries_;
  std::vector<Timed> timed_;
};

}  // namespace engine
