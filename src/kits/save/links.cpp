/*
 * Turns references to assets and components into links made of names and paths, and finds the
 * objects again from such links. LinkTo can add extra members to an asset's link, from a table
 * filled through RegisterAssetMembers. Resolve goes the other way: it checks the world and the
 * type first, then searches the asset store or the scene. A none link gives nullptr, while a link
 * that cannot be followed throws LoadError, so callers can tell the two apart.
 */
#include "kits/save/links.h"

#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace save {
namespace {

std::vector<std::pair<const engine::TypeInfo*, AssetMembers>>& AssetMembersTable() {
  // Being local to the function, the table is built on first use, so types may register during
  // static initialisation in any order.
  static std::vector<std::pair<const engine::TypeInfo*, AssetMembers>> table;
  return table;
}

// The outer loop climbs from the type to its bases, so the nearest registration wins, whatever
// order they were made in. The result points into the table and may dangle once another type is
// registered.
const AssetMembers* FindAssetMembers(const engine::TypeInfo& type) {
  for (const engine::TypeInfo* t = &type; t; t = t->base)
    for (auto& [registered, fill] : AssetMembersTable())
      if (registered == t) return &fill;
  return nullptr;
}

[[noreturn]] void WrongType(const ReadContext& ctx, const std::string& stored, const engine::TypeInfo& asked) {
  throw LoadError(LoadError::Reason::WrongKind, ctx.Describe() + " holds a reference to " + stored +
                                                    ", but a reference to " + asked.name + " was asked for");
}

[[noreturn]] void Unresolved(const ReadContext& ctx, const std::string& what) {
  throw LoadError(LoadError::Reason::Unresolved, ctx.Describe() + " " + what);
}

// The registered type of that name, or `asked` itself when it has that name (a world may run
// without a registry); nullptr when neither.
const engine::TypeInfo* TypeNamed(const std::string& name, const engine::TypeInfo& asked, const engine::World& world) {
  if (name == asked.name) return &asked;
  return world.types().Find(name);
}

}  // namespace

void RegisterAssetMembers(const engine::TypeInfo& type, AssetMembers fill) {
  // Registering a type again replaces its function, so the table holds one entry for each type.
  for (auto& [registered, existing] : AssetMembersTable())
    if (registered == &type) {
      existing = std::move(fill);
      return;
    }
  AssetMembersTable().emplace_back(&type, std::move(fill));
}

AssetLink LinkTo(const engine::Asset* asset) {
  if (!asset) return {};
  AssetLink link{asset->Type().name, asset->path, {}};
  if (const AssetMembers* fill = FindAssetMembers(asset->Type())) (*fill)(*asset, link.members);
  return link;
}

ComponentLink LinkTo(const engine::Component* component) {
  // A component that is no longer alive is saved like a null one and loads as nullptr.
  if (!component || !component->IsAlive()) return {};
  return ComponentLink{component->Type().name, component->object().Path()};
}

engine::Asset* Resolve(const AssetLink& link, const engine::TypeInfo& asked, const ReadContext& ctx) {
  if (link.IsNone()) return nullptr;
  if (!ctx.world) Unresolved(ctx, "names an asset, but there is no world to find it in");
  const engine::TypeInfo* type = TypeNamed(link.type, asked, *ctx.world);
  // The stored type may be `asked` or derived from it. This check needs a known type; an unknown
  // name falls through to the next line and is reported as unregistered.
  if (type && !type->IsA(asked)) WrongType(ctx, link.type, asked);
  if (!type) Unresolved(ctx, "names the asset type " + link.type + ", which is not registered");
  engine::AssetStore* store = ctx.world->assets();
  if (!store) Unresolved(ctx, "names the asset " + link.path + ", but the world has no asset store");
  engine::Diagnostics diagnostics;
  engine::Asset* found = store->Find(*type, link.path, diagnostics, {});
  if (!found) {
    std::string why = diagnostics.HasErrors() ? ": " + diagnostics.Lines().front() : "";
    Unresolved(ctx, "names the " + link.type + " " + link.path + ", which cannot be found" + why);
  }
  return found;
}

engine::Component* Resolve(const ComponentLink& link, const engine::TypeInfo& asked, const ReadContext& ctx) {
  if (link.IsNone()) return nullptr;
  if (!ctx.world) Unresolved(ctx, "names a component, but there is no world to find it in");
  const engine::TypeInfo* type = TypeNamed(link.type, asked, *ctx.world);
  // Here an unknown type name is no failure, unlike for assets: the search below compares names
  // and then checks the found component's own type.
  if (type && !type->IsA(asked)) WrongType(ctx, link.type, asked);
  engine::SceneObject* object = ctx.world->Find(link.object);
  if (!object) Unresolved(ctx, "names the object " + link.object + ", which is not in the scene");
  // The name must match exactly, so a component of a derived type is not taken in its place. With
  // several of the same type on the object, the first live one is returned, as the link does not
  // say which was meant.
  for (auto& c : object->components())
    if (c->IsAlive() && c->Type().name == link.type) {
      if (!c->Type().IsA(asked)) WrongType(ctx, link.type, asked);
      return c.get();
    }
  Unresolved(ctx, "names a " + link.type + " on " + link.object + ", which has none");
}

}  // namespace save
