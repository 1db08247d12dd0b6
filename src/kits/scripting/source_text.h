#pragma once
// Reading the source that a value or setter field names. Built-in sources are written with a
// keyword ({Self: }, {Global: score}); any other key names a getter or setter type, written
// like a node: {GetPlayerObject: }, {GetDecimalOfVault: {m_SavedName: coins}}.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/data_node.h"
#include "engine/scene/type_info.h"

namespace scripting::detail {

// The one entry of a map that names a source, or nullptr after reporting a fault; `expected`
// says what may be written there.
const std::pair<std::string, engine::DataNode>* SourceEntry(const engine::DataNode& node, engine::LoadContext& ctx,
                                                            std::string_view expected);

// A getter or setter of a type derived from base named `key`, with its settings loaded; nullptr
// after reporting a fault.
std::unique_ptr<engine::Reflected> LoadSourceNode(const engine::TypeInfo& base, const std::string& key,
                                                  const engine::DataNode& settings, const engine::DataNode& at,
                                                  engine::LoadContext& ctx, std::string_view expected);

// Loads the variable name of {Global: name}; reports an empty one.
void LoadGlobalName(std::string& name, const engine::DataNode& node, engine::LoadContext& ctx);

template <class Base>
std::unique_ptr<Base> LoadSource(const std::string& key, const engine::DataNode& settings, const engine::DataNode& at,
                                 engine::LoadContext& ctx, std::string_view expected) {
  return std::unique_ptr<Base>(
      static_cast<Base*>(LoadSourceNode(Base::StaticType(), key, settings, at, ctx, expected).release()));
}

template <class Base>
std::unique_ptr<Base> CloneSource(const std::unique_ptr<Base>& from, engine::CopyContext& ctx) {
  return from ? std::unique_ptr<Base>(static_cast<Base*>(engine::CloneReflected(*from, ctx).release())) : nullptr;
}

}  // namespace scripting::detail
