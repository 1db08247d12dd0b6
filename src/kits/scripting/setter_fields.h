#pragma once
// Setter fields: settings through which a node writes a value to a destination the author
// chose. Content:
//
//   m_Result: {Global: playerName}              a global variable of the same kind
//   m_Result: {SetStringInputField: {m_InputField: ./Name}}   a setter type of the kind
//
// Kinds: yes/no, number, text. A field with no destination is a scene-data fault when written.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/type_info.h"
#include "kits/scripting/args.h"
#include "kits/scripting/source_text.h"
#include "kits/scripting/variables.h"

namespace scripting {

// Setter bases.
class BoolSetter : public engine::Reflected {
  KORVANI_ROOT_TYPE(BoolSetter)

 public:
  virtual void Set(bool value, const Args& args) = 0;
  // What the destination holds now, where it can tell.
  virtual std::optional<bool> Get(const Args&) const { return std::nullopt; }
  virtual std::string Caption() const;
};

class NumberSetter : public engine::Reflected {
  KORVANI_ROOT_TYPE(NumberSetter)

 public:
  virtual void Set(double value, const Args& args) = 0;
  virtual std::optional<double> Get(const Args&) const { return std::nullopt; }
  virtual std::string Caption() const;
};

class TextSetter : public engine::Reflected {
  KORVANI_ROOT_TYPE(TextSetter)

 public:
  virtual void Set(const std::string& value, const Args& args) = 0;
  virtual std::optional<std::string> Get(const Args&) const { return std::nullopt; }
  // The read for a given object, standing for the running object and the target.
  virtual std::optional<std::string> GetFor(engine::SceneObject* object) const { return Get(Args(object)); }
  virtual std::string Caption() const;
};

[[noreturn]] void ThrowNoDestination();

template <class T, class S>
class OutputField {
 public:
  enum class Source { None, Global, Setter };

  OutputField() = default;
  static OutputField Global(std::string_view name) {
    OutputField f;
    f.source_ = Source::Global;
    f.global_ = std::string(name);
    return f;
  }
  static OutputField FromSetter(std::unique_ptr<S> setter) {
    OutputField f;
    f.source_ = Source::Setter;
    f.setter_ = std::move(setter);
    return f;
  }

  // Writes to the destination; an error when there is none, or when the global variable is
  // missing or of another kind.
  void Set(const T& value, const Args& args) const {
    switch (source_) {
      case Source::None: ThrowNoDestination();
      case Source::Global:
        return GlobalVariables::Write(GlobalVariables::Require(WorldOf(args), global_), Value(value));
      case Source::Setter: return setter_->Set(value, args);
    }
  }
  // What the destination holds now; none where it cannot tell or there is none.
  std::optional<T> Get(const Args& args) const {
    switch (source_) {
      case Source::None: return std::nullopt;
      case Source::Global: return GlobalVariables::Read<T>(GlobalVariables::Require(WorldOf(args), global_));
      case Source::Setter: return setter_->Get(args);
    }
    return std::nullopt;
  }

  // "(none)", "Global name" or the setter's caption.
  std::string Describe() const {
    switch (source_) {
      case Source::None: return "(none)";
      case Source::Global: return "Global " + global_;
      case Source::Setter: return setter_->Caption();
    }
    return {};
  }
  Source source() const { return source_; }

 private:
  friend struct engine::FieldCodec<OutputField>;
  Source source_ = Source::None;
  std::string global_;
  std::unique_ptr<S> setter_;
};

using BoolOutput = OutputField<bool, BoolSetter>;
using NumberOutput = OutputField<double, NumberSetter>;
using TextOutput = OutputField<std::string, TextSetter>;

}  // namespace scripting

namespace engine {

template <class T, class S>
struct FieldCodec<scripting::OutputField<T, S>, void> {
  using Field = scripting::OutputField<T, S>;

  static void Load(Field& value, const DataNode& node, LoadContext& ctx) {
    value = Field();
    if (node.IsNull()) return;
    const auto* entry = scripting::detail::SourceEntry(node, ctx, KindText());
    if (!entry) return;
    if (entry->first == "Global") {
      value.source_ = Field::Source::Global;
      return scripting::detail::LoadGlobalName(value.global_, entry->second, ctx);
    }
    value.setter_ = scripting::detail::LoadSource<S>(entry->first, entry->second, node, ctx, KindText());
    if (value.setter_) value.source_ = Field::Source::Setter;
  }
  static void Copy(const Field& from, Field& to, CopyContext& ctx) {
    to.source_ = from.source_;
    to.global_ = from.global_;
    to.setter_ = scripting::detail::CloneSource(from.setter_, ctx);
  }
  static std::string Text(const Field& value) { return value.Describe(); }
  static std::string KindText() { return "{Global: name} or a " + S::StaticType().name; }
};

}  // namespace engine
