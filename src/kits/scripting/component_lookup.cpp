#include "kits/scripting/component_lookup.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/scene/world.h"

namespace scripting {
namespace {

struct Key {
  const engine::SceneObject* object;
  const engine::TypeInfo* type;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return std::hash<const void*>()(k.object) * 31 + std::hash<const void*>()(k.type);
  }
};

struct Remembered {
  engine::Ref<engine::SceneObject> object;  // tests false once that object has gone
  std::uint64_t version = 0;
  engine::Ref<engine::Component> found;
};

// Per world, so worlds that follow one another share nothing.
struct Memory {
  std::unordered_map<Key, Remembered, KeyHash> entries;
  std::size_t pruneAt = 256;
  std::size_t searches = 0;

  // Forgets the entries of objects that have gone, once the table has doubled since last time.
  void Prune() {
    if (entries.size() < pruneAt) return;
    std::erase_if(entries, [](const auto& e) { return !e.second.object; });
    pruneAt = std::max<std::size_t>(256, entries.size() * 2);
  }
};

}  // namespace

engine::Component* LookupComponent(engine::SceneObject* object, const engine::TypeInfo* type) {
  if (!object || !type || !object->IsAlive()) return nullptr;
  Memory& memory = object->world().Statics<Memory>();
  auto [it, added] = memory.entries.try_emplace(Key{object, type});
  Remembered& r = it->second;
  if (added || r.object.get() != object || r.version != object->componentsVersion()) {
    ++memory.searches;
    r.object = object;
    r.version = object->componentsVersion();
    engine::Component* found = object->GetComponent(*type);
    r.found = found;
    if (added) memory.Prune();  // may rehash: r is not used after this
    return found;
  }
  return r.found.get();
}

std::size_t ComponentSearchCount(engine::World& world) { return world.Statics<Memory>().searches; }

}  // namespace scripting
