#include "kits/scripting/hotspot.h"

#include <cstdint>

#include "engine/base/log.h"
#include "engine/graphics/components.h"
#include "engine/scene/world.h"

namespace scripting {

engine::Vec3 Hotspot::Position() const { return transform().TransformPoint(offset); }

engine::SceneObject* FindPlayerIn(engine::SceneObject& object) {
  if (object.CompareTag(kPlayerTag)) return &object;
  for (engine::Transform* child : object.transform().children())
    if (engine::SceneObject* found = FindPlayerIn(child->object())) return found;
  return nullptr;
}

namespace {
// The first tagged player under the world's roots. The search walks every object, and a crowd
// brings new spots all the time, so the player found is kept for every spot of the world while
// it lives and keeps its tag. A town has the one player; a spot keeps the one it found anyway.
engine::SceneObject* PlayerOf(engine::World& world) {
  static engine::Ref<engine::SceneObject> kept;
  if (kept && &kept->world() == &world && kept->CompareTag(kPlayerTag)) return kept.get();
  engine::SceneObject* found = nullptr;
  for (engine::SceneObject* root : world.roots())
    if ((found = FindPlayerIn(*root))) break;
  kept = found;
  return found;
}
}  // namespace

engine::SceneObject* Hotspot::Target() const {
  const bool unset = target.source() == ObjectField::Source::Pick && !target.SceneReference();
  if (!unset) return target.Get(Args(&object()));
  if (!player_) player_ = PlayerOf(world());
  return player_.get();
}

template <class Hook>
void Hotspot::Each(Hook hook) {
  // By index: a hook may not add spots, but a fault in one must not skip the others.
  for (std::size_t i = 0; i < spots.size(); ++i) {
    Spot* spot = spots[i].get();
    if (!spot) continue;
    try {
      hook(*spot);
    } catch (const std::exception& e) {
      engine::log::Error("{} ({}): {}", object().Path(), spot->Type().name, e.what());
    }
  }
}

void Hotspot::OnCreate() {
  Each([this](Spot& s) { s.OnCreate(*this); });
}
void Hotspot::OnStart() {
  Each([this](Spot& s) { s.OnStart(*this); });
}
void Hotspot::OnEnable() {
  Each([this](Spot& s) { s.OnEnable(*this); });
}
void Hotspot::OnDisable() {
  active_ = false;
  Each([this](Spot& s) { s.OnDisable(*this); });
}
void Hotspot::OnDestroy() {
  Each([this](Spot& s) { s.OnDestroy(*this); });
}

void Hotspot::OnUpdate() {
  const engine::SceneObject* t = Target();
  active_ = t && t->activeInHierarchy() && glm::distance(t->transform().position(), Position()) <= radius;
  Each([this](Spot& s) { s.OnUpdate(*this); });
}

engine::graphics::Camera* MainCamera(engine::World& world) {
  // Every tooltip and facing spot asks each frame, and finding it walks all the world's
  // components, so a camera found is kept for the rest of its frame. Only a found one: the
  // world at this address in this frame may be another world later, and a kept camera that
  // has gone tests false.
  static const engine::World* keptWorld = nullptr;
  static std::uint64_t keptFrame = 0;
  static engine::Ref<engine::graphics::Camera> kept;
  if (keptWorld == &world && keptFrame == world.frameCount() && kept && kept->enabled()) return kept.get();
  engine::graphics::Camera* best = nullptr;
  for (engine::graphics::Camera* c : world.FindComponents<engine::graphics::Camera>())
    if (c->enabled() && (!best || c->depth < best->depth)) best = c;
  keptWorld = &world;
  keptFrame = world.frameCount();
  kept = best;
  return best;
}

}  // namespace scripting
