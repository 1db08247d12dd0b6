/*
 * The kind of a value is the index of its variant alternative, and naming, captions, the check on
 * writes and the content keys all rest on that. Lookups scan the world's GlobalVariables
 * components and hand out pointers into their vectors, so a result is good only until that vector
 * grows or is destroyed. The codecs load a one-key map into the alternative its key names, and
 * copying keeps the kind along with the value.
 */
#include "kits/scripting/variables.h"

#include <stdexcept>

#include "engine/base/number_text.h"
#include "engine/scene/world.h"

namespace scripting {

// The case numbers follow the order of alternatives in Value, here and in ValueText, so reordering
// the variant means changing both. Index 0, the empty value, falls to the default.
std::string_view KindName(const Value& value) {
  switch (value.index()) {
    case 1: return "a yes/no";
    case 2: return "a number";
    case 3: return "a text";
    case 4: return "an object";
    default: return "nothing";
  }
}

std::string ValueText(const Value& value) {
  switch (value.index()) {
    case 1: return std::get<bool>(value) ? "True" : "False";
    case 2: return engine::FormatGeneral(std::get<double>(value));
    case 3: return std::get<std::string>(value);
    case 4: {
      // A reference without an object gives the same text as an empty value, so the result suits
      // display but cannot tell the two apart.
      const auto& ref = std::get<engine::Ref<engine::SceneObject>>(value);
      return ref ? ref->name() : "(none)";
    }
    default: return "(none)";
  }
}

// With duplicate names in one component the first entry wins, and later ones are out of reach by
// name.
Variable* GlobalVariables::Find(std::string_view name) {
  for (Variable& v : variables)
    if (v.name == name) return &v;
  return nullptr;
}

Variable* GlobalVariables::Find(engine::World& world, std::string_view name) {
  // A scan, not an index: variables can be declared by any object, also one made later from a
  // template, and a scene holds a handful of these components.
  for (GlobalVariables* globals : world.FindComponents<GlobalVariables>(engine::Search::IncludeInactive))
    if (Variable* v = globals->Find(name)) return v;
  return nullptr;
}

Variable& GlobalVariables::Require(engine::World& world, std::string_view name) {
  if (Variable* v = Find(world, name)) return *v;
  throw std::runtime_error("no global variable \"" + std::string(name) + "\" is declared in this scene");
}

// Gives, for example: global variable "score" holds a number, not a text. It must not return,
// because Read dereferences its null pointer right after the call otherwise.
void ThrowKindMismatch(const Variable& variable, std::string_view wanted) {
  throw std::runtime_error("global variable \"" + variable.name + "\" holds " + std::string(KindName(variable.value)) +
                           ", not " + std::string(wanted));
}

void GlobalVariables::Write(Variable& variable, Value value) {
  // Checked before the move, while the value can still name its kind. A variable declared as a
  // number refuses a text, and its old value stays.
  if (value.index() != variable.value.index()) ThrowKindMismatch(variable, KindName(value));
  variable.value = std::move(value);
}

}  // namespace scripting

namespace engine {
namespace {

// A key added here also needs a branch in LoadKind, whose last else takes whatever is left as an
// object reference.
constexpr std::string_view kKindKeys[] = {"bool", "number", "text", "object"};

bool IsKindKey(std::string_view key) {
  for (auto k : kKindKeys)
    if (k == key) return true;
  return false;
}

// Loads `node` as the kind that `key` names. An object path resolves after the whole load, into
// the variant's own Ref, which must therefore stay where it is until then.
void LoadKind(scripting::Value& value, std::string_view key, const DataNode& node, LoadContext& ctx) {
  // The key alone settles the kind, not the look of the scalar: {text: 3} becomes a text. Each
  // codec then fills the alternative in place.
  if (key == "bool") FieldCodec<bool>::Load(value.emplace<bool>(), node, ctx);
  else if (key == "number") FieldCodec<double>::Load(value.emplace<double>(), node, ctx);
  else if (key == "text") FieldCodec<std::string>::Load(value.emplace<std::string>(), node, ctx);
  else FieldCodec<Ref<SceneObject>>::Load(value.emplace<Ref<SceneObject>>(), node, ctx);
}

void CopyValue(const scripting::Value& from, scripting::Value& to, CopyContext& ctx) {
  // A reference goes through its codec together with the copy context; the other alternatives are
  // plain data that variant assignment carries over, kind included.
  if (const auto* ref = std::get_if<Ref<SceneObject>>(&from)) {
    FieldCodec<Ref<SceneObject>>::Copy(*ref, to.emplace<Ref<SceneObject>>(), ctx);
  } else {
    to = from;
  }
}

}  // namespace

void FieldCodec<scripting::Value>::Load(scripting::Value& value, const DataNode& node, LoadContext& ctx) {
  // Cleared first, so a null or malformed node leaves nothing instead of an earlier value.
  value = std::monostate();
  if (node.IsNull()) return;
  if (!node.IsMap() || node.entries().size() != 1 || !IsKindKey(node.entries()[0].first))
    return ctx.Error(node, "expected a value written as " + KindText());
  LoadKind(value, node.entries()[0].first, node.entries()[0].second, ctx);
}

void FieldCodec<scripting::Value>::Copy(const scripting::Value& from, scripting::Value& to, CopyContext& ctx) {
  CopyValue(from, to, ctx);
}

void FieldCodec<scripting::Variable>::Load(scripting::Variable& value, const DataNode& node, LoadContext& ctx) {
  if (!node.IsMap()) return ctx.Error(node, "expected a variable written as " + KindText());
  // Keys may come in any order, so the loop only remembers the kind's node, and the value is
  // loaded once the whole map has been read.
  const DataNode* kindNode = nullptr;
  std::string kind;
  for (auto& [key, entry] : node.entries()) {
    if (key == "name") {
      FieldCodec<std::string>::Load(value.name, entry, ctx);
    } else if (IsKindKey(key)) {
      if (kindNode) ctx.Error(entry, "a variable has one kind; \"" + kind + "\" is already given");
      else kindNode = &entry, kind = key;
    } else {
      ctx.Error(entry, "a variable has no field \"" + key + "\"");
    }
  }
  if (value.name.empty()) ctx.Error(node, "a variable needs a name");
  if (!kindNode) return ctx.Error(node, "a variable needs its kind and first value: bool, number, text or object");
  LoadKind(value.value, kind, *kindNode, ctx);
}

void FieldCodec<scripting::Variable>::Copy(const scripting::Variable& from, scripting::Variable& to, CopyContext& ctx) {
  to.name = from.name;
  CopyValue(from.value, to.value, ctx);
}

}  // namespace engine
