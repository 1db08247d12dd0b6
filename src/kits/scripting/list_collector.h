#pragma once
// A list-variable collector: names the ListVariables that a node reads, through the object that
// holds it. Written as that object's value field: `m_ListVariable: /Town/Lamps` or
// `m_ListVariable: {Self: }`.

#include <string>

#include "kits/scripting/value_fields.h"
#include "kits/scripting/variables.h"

namespace scripting {

class ListCollector {
 public:
  ObjectField object;  // the object whose ListVariables is meant; an empty pick by default

  // The list, or none when the object is missing or holds no ListVariables.
  ListVariables* Get(const Args& args) const { return object.GetComponent<ListVariables>(args); }
  // The same, or an error (a scene-data fault) naming what is missing.
  ListVariables& Require(const Args& args) const;

  std::string Describe() const { return object.Describe(); }
};

}  // namespace scripting

namespace engine {

template <>
struct FieldCodec<scripting::ListCollector, void> {
  static void Load(scripting::ListCollector& value, const DataNode& node, LoadContext& ctx) {
    FieldCodec<scripting::ObjectField>::Load(value.object, node, ctx);
  }
  static void Copy(const scripting::ListCollector& from, scripting::ListCollector& to, CopyContext& ctx) {
    FieldCodec<scripting::ObjectField>::Copy(from.object, to.object, ctx);
  }
  static std::string Text(const scripting::ListCollector& value) { return value.Describe(); }
  static std::string KindText() { return "the object of a ListVariables, as an object field"; }
};

}  // namespace engine
