/*
 * Walks description trees for the rules by plain recursion, calling back with references into the
 * caller's tree, so nothing is copied and the references last only as long as that tree.
 */
#include "engine/content/check_rule.h"

namespace content {

void ForEachObject(const engine::DataNode& root, const std::function<void(const engine::DataNode& object)>& visit) {
  // A malformed child, such as a bare word in the list, is passed over together with whatever it
  // holds.
  if (!root.IsMap()) return;
  visit(root);
  if (const engine::DataNode* children = root.Find("children"); children && children->IsSequence())
    for (const engine::DataNode& child : children->items()) ForEachObject(child, visit);
}

void ForEachTyped(const engine::DataNode& tree, const engine::TypeRegistry& types, const engine::TypeInfo& base,
                  const std::function<void(const engine::TypeInfo& type, const engine::DataNode& fields)>& visit) {
  if (tree.IsSequence()) {
    for (const engine::DataNode& item : tree.items()) ForEachTyped(item, types, base, visit);
    return;
  }
  if (!tree.IsMap()) return;
  if (tree.entries().size() == 1 && tree.entries()[0].second.IsMap()) {
    const auto& [name, fields] = tree.entries()[0];
    // A one-entry map whose key is no known type is just a map here, and is only searched further.
    if (const engine::TypeInfo* type = types.Find(name); type && type->IsA(base)) visit(*type, fields);
  }
  // The walk goes on inside a visited object too, since its fields may hold more typed objects.
  for (const auto& entry : tree.entries()) ForEachTyped(entry.second, types, base, visit);
}

}  // namespace content
