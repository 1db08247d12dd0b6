#pragma once
// Variables: named values of a scene (GlobalVariables) and ordered lists of values
// (ListVariables), both held by components so that a scene declares them in content:
//
//   - GlobalVariables:
//       variables:
//         - {name: score, number: 0}
//         - {name: doorOpen, bool: false}
//         - {name: greeting, text: Selamat pagi}
//         - {name: door, object: /Town/Door}
//   - ListVariables:
//       values: [{object: ./Lamp1}, {object: ./Lamp2}, {number: 3}]
//
// A variable keeps the kind it was declared with; reading or writing another kind, and naming
// a variable that no GlobalVariables of the scene declares, are scene-data faults (errors).

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class World;
}

namespace scripting {

// Nothing, a yes/no, a number, a text or a scene object.
using Value = std::variant<std::monostate, bool, double, std::string, engine::Ref<engine::SceneObject>>;

// "nothing", "a yes/no", "a number", "a text", "an object"; for messages.
std::string_view KindName(const Value& value);
template <class T>
std::string_view KindName() {
  return KindName(Value(std::in_place_type<T>));
}
// The value as a caption shows it: True/False, the general number format, the text, the
// object's name; "(none)" for nothing or a missing object.
std::string ValueText(const Value& value);

struct Variable {
  std::string name;
  Value value;
};

class GlobalVariables : public engine::Component {
  KORVANI_TYPE(GlobalVariables, engine::Component, variables)

 public:
  std::vector<Variable> variables;

  Variable* Find(std::string_view name);
  // The first variable of that name on any GlobalVariables of the world, inactive objects too;
  // nullptr when none declares it.
  static Variable* Find(engine::World& world, std::string_view name);
  // The same, or an error naming the variable.
  static Variable& Require(engine::World& world, std::string_view name);

  // The variable's value as T; an error when it holds another kind.
  template <class T>
  static const T& Read(const Variable& variable);
  // Writes a value of the variable's own kind; an error for another kind.
  static void Write(Variable& variable, Value value);
};

class ListVariables : public engine::Component {
  KORVANI_TYPE(ListVariables, engine::Component, values)

 public:
  std::vector<Value> values;
};

[[noreturn]] void ThrowKindMismatch(const Variable& variable, std::string_view wanted);

template <class T>
const T& GlobalVariables::Read(const Variable& variable) {
  const T* value = std::get_if<T>(&variable.value);
  if (!value) ThrowKindMismatch(variable, KindName<T>());
  return *value;
}

}  // namespace scripting

namespace engine {

// {bool: true}, {number: 3}, {text: Halo}, {object: /Path}; null for nothing.
template <>
struct FieldCodec<scripting::Value, void> {
  static void Load(scripting::Value& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::Value& from, scripting::Value& to, CopyContext& ctx);
  static std::string Text(const scripting::Value& value) { return scripting::ValueText(value); }
  static std::string KindText() { return "{bool: ...}, {number: ...}, {text: ...} or {object: path}"; }
};

// {name: score, number: 0}
template <>
struct FieldCodec<scripting::Variable, void> {
  static void Load(scripting::Variable& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::Variable& from, scripting::Variable& to, CopyContext& ctx);
  static std::string Text(const scripting::Variable& value) {
    return value.name + " = " + scripting::ValueText(value.value);
  }
  static std::string KindText() { return "{name: ..., bool|number|text|object: ...}"; }
};

}  // namespace engine
