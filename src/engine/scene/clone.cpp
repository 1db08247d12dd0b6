#include "engine/scene/clone.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

// Maps every object and component of the original subtree onto its copy.
class SubtreeCopy final : public CopyContext {
 public:
  SceneObject* MapObject(SceneObject* source) override {
    auto it = objects.find(source);
    return it == objects.end() ? source : it->second;
  }
  Component* MapComponent(Component* source) override {
    auto it = components.find(source);
    return it == components.end() ? source : it->second;
  }

  std::unordered_map<SceneObject*, SceneObject*> objects;
  std::unordered_map<Component*, Component*> components;
  std::vector<std::pair<const Component*, Component*>> pairs;  // in the original's order
};

// Step 1: the objects and empty components, dormant, so nothing runs before the fields are set.
SceneObject& CopyShape(World& world, const SceneObject& from, Transform* parent, SubtreeCopy& map) {
  SceneObject& to = world.CreateDormantObject(from.name(), parent);
  to.SetTag(from.tag());
  to.SetLayer(from.layer());
  to.transform().SetLocalPosition(from.transform().localPosition());
  to.transform().SetLocalRotation(from.transform().localRotation());
  to.transform().SetLocalScale(from.transform().localScale());
  if (!from.activeSelf()) to.SetActive(false);
  map.objects[const_cast<SceneObject*>(&from)] = &to;
  for (const auto& c : from.components()) {
    if (!c->IsAlive()) continue;
    if (!c->Type().create) {
      log::Error("{}: {} cannot be copied: it has no default form", from.Path(), c->Type().name);
      continue;
    }
    Component& made = to.AddComponent(c->Type());
    made.SetEnabled(c->enabled());
    map.components[c.get()] = &made;
    map.pairs.emplace_back(c.get(), &made);
  }
  for (const Transform* child : from.transform().children())
    if (child->object().IsAlive()) CopyShape(world, child->object(), &to.transform(), map);
  return to;
}

}  // namespace

SceneObject& CloneObject(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent) {
  World& world = original.world();
  SubtreeCopy map;
  SceneObject& root = CopyShape(world, original, parent, map);
  // Step 2: the fields, now that every target of a reference inside the subtree exists.
  for (auto& [from, to] : map.pairs) from->Type().CopyFields(*from, *to, map);
  root.transform().SetPositionAndRotation(position, rotation);
  root.SetActive(true);
  // Step 3: the life cycle, as for an object made from a template.
  world.Awaken(root);
  return root;
}

}  // namespace engine
