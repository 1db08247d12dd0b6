#include "game/nodes/general/hierarchy_getters.h"

#include <memory>

engine::SceneObject* AncestorOf(engine::SceneObject* from, int up) {
  for (int i = 0; i < up && from; ++i) from = from->parent();
  return from;
}

engine::SceneObject* ChildOf(engine::SceneObject* from, std::size_t index) {
  engine::Transform* child = from ? from->transform().GetChild(index) : nullptr;
  return child ? &child->object() : nullptr;
}

namespace {

constexpr const char* kParentHelp = "Reference to the parent origin game object that made this call";
constexpr const char* kChildHelp = "Reference to the child idx origin game object that made this call";

// Listed at the top of the picker: the category is the title alone.
void Catalogue(engine::CatalogueInfo& c, const char* title, const char* description) {
  c.title = title;
  c.category = title;
  c.description = description;
  c.icon = "self";
  c.iconColor = "yellow";
}

template <class G>
scripting::ObjectField Preset() {
  return scripting::ObjectField::FromGetter(std::make_unique<G>());
}

}  // namespace

scripting::ObjectField GetGameObjectParent::Create() { return Preset<GetGameObjectParent>(); }
void GetGameObjectParent::Describe(engine::TypeBuilder<GetGameObjectParent>& type) {
  Catalogue(type.Catalogue(), "Parent", kParentHelp);
}

scripting::ObjectField GetGameObjectParentOfParent::Create() { return Preset<GetGameObjectParentOfParent>(); }
void GetGameObjectParentOfParent::Describe(engine::TypeBuilder<GetGameObjectParentOfParent>& type) {
  Catalogue(type.Catalogue(), "Parent Second", kParentHelp);
}

scripting::ObjectField GetGameObjectThirdParent::Create() { return Preset<GetGameObjectThirdParent>(); }
void GetGameObjectThirdParent::Describe(engine::TypeBuilder<GetGameObjectThirdParent>& type) {
  Catalogue(type.Catalogue(), "Parent Third", kParentHelp);
}

scripting::ObjectField GetGameObjectFirstChild::Create() { return Preset<GetGameObjectFirstChild>(); }
void GetGameObjectFirstChild::Describe(engine::TypeBuilder<GetGameObjectFirstChild>& type) {
  Catalogue(type.Catalogue(), "Child First", kChildHelp);
}

scripting::ObjectField GetGameObjectSecondChild::Create() { return Preset<GetGameObjectSecondChild>(); }
void GetGameObjectSecondChild::Describe(engine::TypeBuilder<GetGameObjectSecondChild>& type) {
  Catalogue(type.Catalogue(), "Child Second", kChildHelp);
}
