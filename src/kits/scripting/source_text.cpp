/*
 * Turns the one-entry map that names a source into an object of the named type. SourceEntry checks
 * the shape and splits off key and settings, then LoadSourceNode finds the type and fills its
 * fields. Faults go to the load context and come back as nullptr, so callers test the result and
 * don't throw.
 */
#include "kits/scripting/source_text.h"

namespace scripting::detail {

const std::pair<std::string, engine::DataNode>* SourceEntry(const engine::DataNode& node, engine::LoadContext& ctx,
                                                            std::string_view expected) {
  if (!node.IsMap() || node.entries().size() != 1) {
    ctx.Error(node, "expected " + std::string(expected) + ", found " + std::string(node.KindText()));
    return nullptr;
  }
  // Points into the node, so it is valid only as long as the node's entries are.
  return &node.entries()[0];
}

std::unique_ptr<engine::Reflected> LoadSourceNode(const engine::TypeInfo& base, const std::string& key,
                                                  const engine::DataNode& settings, const engine::DataNode& at,
                                                  engine::LoadContext& ctx, std::string_view expected) {
  const engine::TypeInfo* type = ctx.Types().Find(key);
  // The IsA test is what makes the static_cast in LoadSource valid; a type without a create
  // function, which can't be instantiated, is refused alike.
  if (!type || !type->IsA(base) || !type->create) {
    ctx.Error(at, "unknown source \"" + key + "\": expected " + std::string(expected));
    return nullptr;
  }
  // Null settings are fine: {GetPlayerObject: } leaves the fields to LoadFields with nothing
  // written.
  if (!settings.IsNull() && !settings.IsMap()) {
    ctx.Error(settings, key + " takes a map of its settings, found " + std::string(settings.KindText()));
    return nullptr;
  }
  std::unique_ptr<engine::Reflected> made = type->create();
  type->LoadFields(*made, settings, ctx);
  return made;
}

void LoadGlobalName(std::string& name, const engine::DataNode& node, engine::LoadContext& ctx) {
  engine::FieldCodec<std::string>::Load(name, node, ctx);
  if (name.empty()) ctx.Error(node, "{Global: name} needs the variable's name");
}

}  // namespace scripting::detail
