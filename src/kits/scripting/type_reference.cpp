/*
 * Resolves a class name from content to its type info once, at load, so nodes need no lookup by
 * name later.
 */
#include "kits/scripting/type_reference.h"

#include "engine/scene/component.h"

namespace engine {

void FieldCodec<scripting::ComponentTypeRef>::Load(scripting::ComponentTypeRef& value, const DataNode& node,
                                                   LoadContext& ctx) {
  value.type = nullptr;
  // Null or an empty text means unset and is no fault.
  if (node.IsNull() || (node.IsScalar() && node.scalar().empty())) return;
  if (!node.IsScalar()) return ctx.Error(node, "expected " + KindText() + ", found " + std::string(node.KindText()));
  const TypeInfo* type = ctx.Types().Find(node.scalar());
  // The type must derive from Component; on a fault the reference stays unset, as cleared at the
  // top.
  if (!type || !type->IsA(Component::StaticType()))
    return ctx.Error(node, "\"" + node.scalar() + "\" is no component type");
  value.type = type;
}

}  // namespace engine
