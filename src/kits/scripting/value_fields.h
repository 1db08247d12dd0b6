#pragma once
// Value fields: settings that a node resolves on every run against the argument record, each
// pointed by the author at a source. Content:
//
//   m_DestroyObject: ./Crate          a picked object, by path ("" or nothing: no object)
//   m_DestroyObject: {Self: }         the running object
//   m_DestroyObject: {Target: }       the list's target
//   m_DestroyObject: {Object: /Town}  a picked object, said in full
//   m_DestroyObject: {LastCollided: } the last object to begin a collision that a physics
//                                     event let through (none before the first)
//   m_Value: 250                      a constant: a plain scalar is always one
//   m_Value: {Global: score}          a global variable (variables.h)
//   m_Value: {GetValueOfCurrency: {m_Type: Diamond}}   a getter: a source type of the kind
//
// Kinds: scene object, number (double), text, yes/no. Getters are reflected types derived from
// the kind's getter base, registered like nodes and catalogued like them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/type_info.h"
#include "kits/scripting/args.h"
#include "kits/scripting/component_lookup.h"
#include "kits/scripting/source_text.h"
#include "kits/scripting/variables.h"

namespace scripting {

// Getter bases. A read looks everything up again; a getter keeps nothing between reads. Each
// reads with the argument record (Get) or for a given object (GetFor), which by default reads
// with that object as both the running object and the target.
class ObjectGetter : public engine::Reflected {
  KORVANI_ROOT_TYPE(ObjectGetter)

 public:
  // None when a link of the getter's chain is missing.
  virtual engine::SceneObject* Get(const Args& args) const = 0;
  virtual engine::SceneObject* GetFor(engine::SceneObject* object) const { return Get(Args(object)); }
  // The object without a running script, for tools; none unless the getter knows one.
  virtual engine::SceneObject* SceneReference() const { return nullptr; }
  // The field's description when pointed here; the catalogue title unless overridden.
  virtual std::string Caption() const;
};

class NumberGetter : public engine::Reflected {
  KORVANI_ROOT_TYPE(NumberGetter)

 public:
  virtual double Get(const Args& args) const = 0;
  virtual double GetFor(engine::SceneObject* object) const { return Get(Args(object)); }
  virtual std::string Caption() const;
};

class TextGetter : public engine::Reflected {
  KORVANI_ROOT_TYPE(TextGetter)

 public:
  // No text (distinct from the empty text) when there is nothing to read.
  virtual std::optional<std::string> Get(const Args& args) const = 0;
  virtual std::optional<std::string> GetFor(engine::SceneObject* object) const { return Get(Args(object)); }
  virtual std::string Caption() const;
};

class BoolGetter : public engine::Reflected {
  KORVANI_ROOT_TYPE(BoolGetter)

 public:
  virtual bool Get(const Args& args) const = 0;
  virtual bool GetFor(engine::SceneObject* object) const { return Get(Args(object)); }
  virtual std::string Caption() const;
};

// The last object to begin a collision that a physics event let through, kept per world; a
// value field reads it as the source {LastCollided: }. None before the first, or once it is gone.
engine::SceneObject* LastCollided(engine::World& world);
void SetLastCollided(engine::World& world, engine::SceneObject& object);

class ObjectField {
 public:
  enum class Source { Pick, Self, Target, Global, Getter, LastCollided };

  ObjectField() = default;  // an empty pick
  static ObjectField Pick(engine::Ref<engine::SceneObject> object);
  static ObjectField Self();
  static ObjectField Target();
  static ObjectField Global(std::string name);
  static ObjectField FromGetter(std::unique_ptr<ObjectGetter> getter);
  static ObjectField LastCollided();

  // The object, or none. A global of another kind, or one not declared, is an error.
  engine::SceneObject* Get(const Args& args) const;
  // The first component of that type on the object, through the framework's cached lookup;
  // none without object or component.
  engine::Component* GetComponent(const Args& args, const engine::TypeInfo& type) const;
  template <class C>
  C* GetComponent(const Args& args) const {
    return LookupComponent<C>(Get(args));
  }
  // The object without a running script: a pick's object, a getter's scene reference.
  engine::SceneObject* SceneReference() const;

  // The chosen source as captions show it: the picked object's name or "(none)", "Self",
  // "Target", "Global name", "Last Collided", or the getter's caption.
  std::string Describe() const;
  Source source() const { return source_; }

 private:
  friend struct engine::FieldCodec<ObjectField>;
  Source source_ = Source::Pick;
  engine::Ref<engine::SceneObject> picked_;
  std::string global_;
  std::unique_ptr<ObjectGetter> getter_;
};

// Number, text and yes/no fields: a constant, a global variable or a getter.
template <class T, class G>
class ScalarField {
 public:
  enum class Source { Constant, Global, Getter };

  ScalarField() = default;
  ScalarField(T constant) : constant_(std::move(constant)) {}
  static ScalarField Global(std::string_view name) {
    ScalarField f;
    f.source_ = Source::Global;
    f.global_ = std::string(name);
    return f;
  }
  static ScalarField FromGetter(std::unique_ptr<G> getter) {
    ScalarField f;
    f.source_ = Source::Getter;
    f.getter_ = std::move(getter);
    return f;
  }

  // The value; a text getter's "no text" reads as the empty text here.
  T Get(const Args& args) const { return Read(args).value_or(T{}); }
  // The value, or none where a text getter has no text.
  std::optional<T> Read(const Args& args) const {
    switch (source_) {
      case Source::Constant: return constant_;
      case Source::Global: return GlobalVariables::Read<T>(GlobalVariables::Require(WorldOf(args), global_));
      case Source::Getter: return getter_->Get(args);
    }
    return std::nullopt;
  }

  // The constant's text form (True/False, the general number format, the text itself),
  // "Global name", or the getter's caption.
  std::string Describe() const {
    switch (source_) {
      case Source::Constant: return ValueText(Value(constant_));
      case Source::Global: return "Global " + global_;
      case Source::Getter: return getter_->Caption();
    }
    return {};
  }
  Source source() const { return source_; }

 private:
  friend struct engine::FieldCodec<ScalarField>;
  Source source_ = Source::Constant;
  T constant_{};
  std::string global_;
  std::unique_ptr<G> getter_;
};

using NumberField = ScalarField<double, NumberGetter>;
using TextField = ScalarField<std::string, TextGetter>;
using BoolField = ScalarField<bool, BoolGetter>;

}  // namespace scripting

namespace engine {

template <>
struct FieldCodec<scripting::ObjectField, void> {
  static void Load(scripting::ObjectField& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::ObjectField& from, scripting::ObjectField& to, CopyContext& ctx);
  static std::string Text(const scripting::ObjectField& value) { return value.Describe(); }
  static std::string KindText() {
    return "an object path, {Self: }, {Target: }, {Object: path}, {Global: name}, {LastCollided: } or an ObjectGetter";
  }
};

namespace detail {
std::string ScalarFieldKind(std::string_view constant, std::string_view getter);
}

template <class T, class G>
struct FieldCodec<scripting::ScalarField<T, G>, void> {
  using Field = scripting::ScalarField<T, G>;

  static void Load(Field& value, const DataNode& node, LoadContext& ctx) {
    value = Field();
    if (node.IsScalar() || node.IsNull()) return FieldCodec<T>::Load(value.constant_, node, ctx);
    const auto* entry = scripting::detail::SourceEntry(node, ctx, KindText());
    if (!entry) return;
    if (entry->first == "Global") {
      value.source_ = Field::Source::Global;
      return scripting::detail::LoadGlobalName(value.global_, entry->second, ctx);
    }
    value.getter_ = scripting::detail::LoadSource<G>(entry->first, entry->second, node, ctx, KindText());
    if (value.getter_) value.source_ = Field::Source::Getter;
  }
  static void Copy(const Field& from, Field& to, CopyContext& ctx) {
    to.source_ = from.source_;
    to.constant_ = from.constant_;
    to.global_ = from.global_;
    to.getter_ = scripting::detail::CloneSource(from.getter_, ctx);
  }
  static std::string Text(const Field& value) { return value.Describe(); }
  static std::string KindText() { return detail::ScalarFieldKind(FieldCodec<T>::KindText(), G::StaticType().name); }
};

}  // namespace engine
