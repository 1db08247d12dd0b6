/*
 * Binds listeners written in content at load and calls them later. Loading checks the component
 * type and operation against the registered types and stores them, while the target object is
 * filled in when references are resolved. Calling then looks up the component on that object and
 * passes it either the stored argument or the event's own value.
 */
#include "engine/scene/event.h"

#include "engine/base/log.h"

namespace engine::detail {

void CallListener(const EventListener& listener, const OperationArg& value) {
  SceneObject* object = listener.object.get();
  if (!object) return log::Error("an event listener's object is missing");
  Component* component = object->GetComponent(*listener.component);
  if (!component)
    return log::Error("{} has no {} to call {} on", object->Path(), listener.component->name, listener.operation);
  try {
    // A listener written with argument: 2 gets 2 whatever the event carries; an operation that
    // takes a value but has none written gets the event's.
    component->Type().Call(*component, listener.operation, listener.hasArgument ? listener.argument : value);
  } catch (const std::exception& e) {
    log::Error("{}: {}", DescribeComponent(component), e.what());
  }
}

namespace {
// index is the operation's argIndex, and the local's type must match it because it decides what
// OperationArg holds. At 0 a written argument is reported and an empty one returned.
OperationArg ParseArgument(std::size_t index, const DataNode& node, LoadContext& ctx) {
  switch (index) {
    case 1: {
      bool v = false;
      FieldCodec<bool>::Load(v, node, ctx);
      return v;
    }
    case 2: {
      int v = 0;
      FieldCodec<int>::Load(v, node, ctx);
      return v;
    }
    case 3: {
      float v = 0;
      FieldCodec<float>::Load(v, node, ctx);
      return v;
    }
    case 4: {
      double v = 0;
      FieldCodec<double>::Load(v, node, ctx);
      return v;
    }
    case 5: {
      std::string v;
      FieldCodec<std::string>::Load(v, node, ctx);
      return v;
    }
    default: ctx.Error(node, "this operation takes no argument"); return {};
  }
}
}  // namespace

void LoadEventListeners(std::vector<EventListener>& out, const DataNode& node, LoadContext& ctx) {
  out.clear();
  if (node.IsNull()) return;
  if (!node.IsSequence()) return ctx.Error(node, "an event is a list of listeners");
  out.reserve(node.items().size());  // the resolvers below hold pointers into it
  for (const DataNode& entry : node.items()) {
    if (!entry.IsMap()) {
      ctx.Error(entry, "a listener is {object, component, operation, argument}");
      continue;
    }
    for (auto& [k, v] : entry.entries())
      if (k != "object" && k != "component" && k != "operation" && k != "argument")
        ctx.Error(v, "a listener has no field \"" + k + "\"");
    const DataNode* object = entry.Find("object");
    const DataNode* component = entry.Find("component");
    const DataNode* operation = entry.Find("operation");
    if (!object || !component || !operation) {
      ctx.Error(entry, "a listener needs object, component and operation");
      continue;
    }
    const TypeInfo* type = ctx.Types().Find(component->scalar());
    if (!type || !type->IsA(Component::StaticType())) {
      ctx.Error(*component, "unknown component \"" + component->scalar() + "\"");
      continue;
    }
    const OperationInfo* op = type->FindOperation(operation->scalar());
    if (!op) {
      ctx.Error(*operation, type->name + " has no operation \"" + operation->scalar() + "\"");
      continue;
    }
    // Added only after the checks above, so the count stays within the reserved size: 3 entries
    // with 1 rejected give 2. Growing past it would move the elements and leave earlier slots
    // dangling.
    EventListener& l = out.emplace_back();
    l.component = type;
    l.operation = op->name;
    if (const DataNode* arg = entry.Find("argument")) {
      l.argument = ParseArgument(op->argIndex, *arg, ctx);
      l.hasArgument = true;
    } else if (op->argIndex == 0) {
      l.hasArgument = true;  // takes nothing: never pass the event's value
    }
    EventListener* slot = &l;
    // The list may not be resized or destroyed until references are resolved. A path that names
    // nothing leaves object null, which CallListener logs.
    ctx.ResolveObjectLater(*object, [slot](SceneObject* found) { slot->object = found; });
  }
}

}  // namespace engine::detail
