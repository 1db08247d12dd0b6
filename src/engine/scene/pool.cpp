#include "engine/scene/pool.h"

#include <algorithm>

#include "engine/scene/builder.h"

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

bool ObjectPool::IsPooled(const SceneObject& object) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e.object.get() == &object; });
}

int ObjectPool::AvailableCount(const Template& from) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](auto& e) { return e.from == &from && e.available && e.object; }));
}

SceneObject& ObjectPool::Spawn(const Template& from, Transform* parent) {
  const Vec3 p = parent ? parent->position() : Vec3(0);
  const Quat r = parent ? parent->rotation() : Quat(1, 0, 0, 0);
  return Spawn(from, p, r, parent);
}

SceneObject& ObjectPool::Spawn(const Template& from, Vec3 position, Quat rotation, Transform* parent) {
  std::erase_if(entries_, [](auto& e) { return !e.object; });
  for (auto& e : entries_) {
    if (e.from != &from || !e.available) continue;
    e.available = false;
    SceneObject& o = *e.object;
    o.transform().SetParent(parent, false);
    o.transform().SetPositionAndRotation(position, rotation);
    o.SetActive(true);
    return o;
  }
  SceneObject& made = Instantiate(World::Current(), from, position, rotation, parent);
  entries_.push_back({&from, Ref<SceneObject>(made), false});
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
    entries_.push_back({&from, Ref<SceneObject>(made), true});
    made.SetActive(false);
  }
}

void ObjectPool::FrameEnd(World& world) {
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
