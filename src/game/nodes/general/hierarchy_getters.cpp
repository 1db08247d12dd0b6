/*
 * Two null-tolerant helpers do the walking for all the getters: AncestorOf climbs a number of
 * parents and ChildOf picks a child by index. The rest builds ready-made fields around each getter
 * and fills in its picker entry.
 */
#include "game/nodes/general/hierarchy_getters.h"

#include <memory>

#include "kits/scripting/catalogue.h"

engine::SceneObject* AncestorOf(engine::SceneObject* from, int up) {
  // Stops as soon as the chain runs out. For an object whose parent is a root, up = 2 goes to the
  // parent, then to null, and returns null rather than the root. With up at 0 or below, the
  // starting object comes back.
  for (int i = 0; i < up && from; ++i) from = from->parent();
  return from;
}

engine::SceneObject* ChildOf(engine::SceneObject* from, std::size_t index) {
  // Indexes count from 0. The transform is only asked when there is a starting object, and the
  // null test below turns a missing child into no object.
  engine::Transform* child = from ? from->transform().GetChild(index) : nullptr;
  return child ? &child->object() : nullptr;
}

namespace {
// One text serves all three parent getters, so their picker entries are told apart by title and
// category.
constexpr const char* kParentHelp = "Reference to the parent origin game object that made this call";
constexpr const char* kChildHelp = "Reference to the child idx origin game object that made this call";

// Listed at the top of the picker: the category is the title alone.
template <class G>
scripting::ObjectField Preset() {
  // Every call makes a new getter and moves its ownership into the field, so two presets never
  // share one. G must be constructible without arguments.
  return scripting::ObjectField::FromGetter(std::make_unique<G>());
}
}  // namespace

scripting::ObjectField GetGameObjectParent::Create() { return Preset<GetGameObjectParent>(); }
void GetGameObjectParent::Describe(engine::TypeBuilder<GetGameObjectParent>& type) {
  scripting::NodeEntry(type.Catalogue(), "Parent", "Parent", "self", "yellow").description = kParentHelp;
}

scripting::ObjectField GetGameObjectParentOfParent::Create() { return Preset<GetGameObjectParentOfParent>(); }
void GetGameObjectParentOfParent::Describe(engine::TypeBuilder<GetGameObjectParentOfParent>& type) {
  scripting::NodeEntry(type.Catalogue(), "Parent Second", "Parent Second", "self", "yellow").description = kParentHelp;
}

scripting::ObjectField GetGameObjectThirdParent::Create() { return Preset<GetGameObjectThirdParent>(); }
void GetGameObjectThirdParent::Describe(engine::TypeBuilder<GetGameObjectThirdParent>& type) {
  scripting::NodeEntry(type.Catalogue(), "Parent Third", "Parent Third", "self", "yellow").description = kParentHelp;
}

scripting::ObjectField GetGameObjectFirstChild::Create() { return Preset<GetGameObjectFirstChild>(); }
void GetGameObjectFirstChild::Describe(engine::TypeBuilder<GetGameObjectFirstChild>& type) {
  scripting::NodeEntry(type.Catalogue(), "Child First", "Child First", "self", "yellow").description = kChildHelp;
}

scripting::ObjectField GetGameObjectSecondChild::Create() { return Preset<GetGameObjectSecondChild>(); }
void GetGameObjectSecondChild::Describe(engine::TypeBuilder<GetGameObjectSecondChild>& type) {
  scripting::NodeEntry(type.Catalogue(), "Child Second", "Child Second", "self", "yellow").description = kChildHelp;
}
