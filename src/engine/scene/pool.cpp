/*
 * Hands out scene objects and takes them back, so that a repeated spawn need not build a new one.
 * An object made here gets an entry holding its source and whether it is free, and Spawn asks
 * Reuse for a free one of the same source before making another. Despawn frees an object at once
 * or queues it for FrameEnd, which has to run for delayed despawns to happen.
 */
#include "engine/scene/pool.h"

#include <algorithm>

#include "engine/scene/builder.h"
#include "engine/scene/clone.h"

namespace engine {

ObjectPool& ObjectPool::Of(World& world) {
  if (ObjectPool* pool = world.GetService<ObjectPool>()) return *pool;
  return world.AddService(std::make_unique<ObjectPool>());
}

ObjectPool::Entry* ObjectPool::Find(const SceneObject& object) {
  for (auto& e : entries_)
    if (e.object.get() == &object) return &e;
  return nullptr;
}

int ObjectPool::Available(const Source& source) const {
  // A destroyed object's entry stays until the next Reuse drops it, so the Ref is tested as well.
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](auto& e) { return e.source == source && e.available && e.object; }));
}

int ObjectPool::AvailableCount(const Template& from) const { return Available({&from, nullptr}); }
int ObjectPool::AvailableCount(const SceneObject& original) const { return Available(SourceOf(original)); }

SceneObject* ObjectPool::Reuse(const Source& source, Transform* parent, Vec3 position, Quat rotation) {
  // Dereferencing a Ref whose target is gone throws, so those entries go before the search.
  std::erase_if(entries_, [](auto& e) { return !e.object; });
  for (auto& e : entries_) {
    if (!(e.source == source) || !e.available) continue;
    // Cleared before SetActive, so that a spawn made while this object is being switched on cannot
    // be given it too.
    e.available = false;
    SceneObject& o = *e.object;
    // The pose below is in world terms, so the parent must be in place first; the old pose need
    // not be kept.
    o.transform().SetParent(parent, false);
    o.transform().SetPositionAndRotation(position, rotation);
    o.SetActive(true);
    return &o;
  }
  return nullptr;
}

SceneObject& ObjectPool::Spawn(const Template& from, Transform* parent) {
  const Vec3 p = parent ? parent->position() : Vec3(0);
  const Quat r = parent ? parent->rotation() : Quat(1, 0, 0, 0);
  return Spawn(from, p, r, parent);
}

SceneObject& ObjectPool::Spawn(const Template& from, Vec3 position, Quat rotation, Transform* parent) {
  const Source source{&from, nullptr};
  if (SceneObject* reused = Reuse(source, parent, position, rotation)) return *reused;
  SceneObject& made = Instantiate(World::Current(), from, position, rotation, parent);
  entries_.push_back({source, Ref<SceneObject>(made), false});
  return made;
}

SceneObject& ObjectPool::Spawn(const SceneObject& original, Transform* parent) {
  const Vec3 p = parent ? parent->position() : Vec3(0);
  const Quat r = parent ? parent->rotation() : Quat(1, 0, 0, 0);
  const Source source = SourceOf(original);
  if (SceneObject* reused = Reuse(source, parent, p, r)) return *reused;
  SceneObject& made = CloneObject(original, p, r, parent);
  entries_.push_back({source, Ref<SceneObject>(made), false});
  return made;
}

void ObjectPool::Despawn(SceneObject& object, float delay) {
  if (delay > 0) {
    timed_.push_back({Ref<SceneObject>(object), object.world().time() + delay});
    return;
  }
  Entry* e = Find(object);
  if (!e) return object.world().Destroy(object);
  e->available = true;
  object.SetActive(false);
}

void ObjectPool::Prewarm(const Template& from, int count, Transform* parent) {
  for (int i = 0; i < count; ++i) {
    SceneObject& made = Instantiate(World::Current(), from, parent);
    entries_.push_back({{&from, nullptr}, Ref<SceneObject>(made), true});
    made.SetActive(false);
  }
}

void ObjectPool::FrameEnd(World& world) {
  // Indexed, because code reached through Despawn may queue more and reallocate timed_. Handled
  // items are marked with -1 and erased after the loop, so no index shifts.
  for (std::size_t i = 0; i < timed_.size(); ++i) {
    if (timed_[i].at > world.time() + kTimeSlack) continue;
    if (SceneObject* o = timed_[i].object.get()) {
      timed_[i].object.Reset();
      Despawn(*o);
    }
    timed_[i].at = -1;
  }
  std::erase_if(timed_, [](auto& t) { return t.at < 0 || !t.object; });
}

}  // namespace engine
