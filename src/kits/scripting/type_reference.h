#pragma once
// A setting that names a kind of component, for nodes that switch one on an object. Content
// writes the class name (`m_Type: AudioSource`); a name that is no registered component type
// is a fault. Unset names nothing.

#include <string>

#include "engine/scene/type_info.h"

namespace scripting {

struct ComponentTypeRef {
  const engine::TypeInfo* type = nullptr;
};

}  // namespace scripting

namespace engine {

template <>
struct FieldCodec<scripting::ComponentTypeRef, void> {
  static void Load(scripting::ComponentTypeRef& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::ComponentTypeRef& from, scripting::ComponentTypeRef& to, CopyContext&) {
    to = from;
  }
  static std::string Text(const scripting::ComponentTypeRef& value) { return value.type ? value.type->name : "(none)"; }
  static std::string KindText() { return "the name of a component type"; }
};

}  // namespace engine
