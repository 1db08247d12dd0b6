#pragma once
// Schemas. A component, node, asset or record type lists its fields once, beside its
// declaration, with KORVANI_TYPE (classes with a virtual type) or KORVANI_RECORD (plain
// records). Loading, copying, checking and the catalogue all read that one list:
//
//   class AddMoney : public scripting::Instruction {
//    public:
//     Currency::CurrencyType m_CurrencyType = Currency::CurrencyType::Gold;
//     double m_Value = 0;
//     bool m_ShowNotif = false;
//     KORVANI_TYPE(AddMoney, scripting::Instruction, m_CurrencyType, m_Value, m_ShowNotif)
//   };
//
// The second argument is the reflected base; a base without a schema of its own (a manager
// base, say) counts as its nearest reflected ancestor.
//
// A type may add a static Describe(TypeBuilder<T>&) for what the field list cannot say: its
// operations (callable by name from delayed calls and content events) and its catalogue entry.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/for_each.h"

namespace engine {

class TypeInfo;
class LoadContext;
class CopyContext;

// Base of every class with a run-time type: components, script nodes, assets.
class Reflected {
 public:
  virtual ~Reflected() = default;
  virtual const TypeInfo& Type() const = 0;
};

// One field's loader, copier and printer, behind a type-erased face. The owner pointer is the
// declaring class's object.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  virtual void Load(void* owner, const DataNode& node, LoadContext& ctx) const = 0;
  virtual void Copy(const void* from, void* to, CopyContext& ctx) const = 0;
  // The value as a caption or the catalogue shows it.
  virtual std::string Text(const void* owner) const = 0;
  // What content must write here, for messages and the catalogue: "a number", "a list of ...".
  virtual std::string KindText() const = 0;
};

struct FieldInfo {
  std::string name;
  std::unique_ptr<FieldAccess> access;
  const TypeInfo* declarer = nullptr;
};

// The argument an operation receives from content or a delayed call.
using OperationArg = std::variant<std::monostate, bool, int, float, double, std::string>;

struct OperationInfo {
  std::string name;
  // Index into OperationArg of the one argument taken; 0 (monostate) for none.
  std::size_t argIndex = 0;
  // self is the declaring class's object: pass declarer->cast(object).
  std::function<void(void* self, const OperationArg& arg)> call;
  const TypeInfo* declarer = nullptr;
};

// Script nodes describe themselves to scene authors with this.
struct CatalogueInfo {
  std::string title;
  std::string category;  // segments separated by "/"
  std::string description;
  std::vector<std::string> keywords;
  std::string icon;         // what the picture shows ("chip", "item", ...)
  std::string iconColor;    // red, green, blue, yellow or white
  std::string iconOverlay;  // "", "plus", "minus", "arrow-right"
  std::vector<std::pair<std::string, std::string>> parameterHelp;
  // A field's name and the heading the editor shows above it ("Required", "Optional").
  std::vector<std::pair<std::string, std::string>> headings;
};

class TypeInfo {
 public:
  std::string name;  // the class's simple name, as content writes it
  const TypeInfo* base = nullptr;
  bool isRecord = false;
  // Makes a default object of this type; empty for abstract types and records.
  std::function<std::unique_ptr<Reflected>()> create;
  // From a Reflected of this type to the pointer the field accessors take.
  void* (*cast)(Reflected*) = nullptr;
  std::vector<FieldInfo> fields;  // this class's own, in declared order
  std::vector<OperationInfo> operations;
  std::unique_ptr<CatalogueInfo> catalogue;

  bool IsA(const TypeInfo& other) const;
  // Fields of the bases first, then the type's own.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  // Calls the named operation on an object of this type; throws when it is missing or the
  // argument is of another kind.
  void Call(Reflected& object, std::string_view operationName, const OperationArg& arg = {}) const;

  void* Cast(Reflected& object, const FieldInfo& field) const;
  // Loads the map of fields onto an object; unknown fields and wrong kinds are faults.
  void LoadFields(Reflected& object, const DataNode& map, LoadContext& ctx) const;
  void LoadRecordFields(void* record, const DataNode& map, LoadContext& ctx) const;
  void CopyFields(const Reflected& from, Reflected& to, CopyContext& ctx) const;
  std::string FieldText(const Reflected& object, std::string_view fieldName) const;
};

// Every type that content can name, by simple name. Each folder has one Register function
// that adds its types here.
class TypeRegistry {
 public:
  template <class T>
  void Add() {
    Add(T::StaticType());
  }
  void Add(const TypeInfo& type);
  const TypeInfo* Find(std::string_view name) const;
  const std::vector<const TypeInfo*>& All() const { return types_; }

 private:
  std::vector<const TypeInfo*> types_;
};

// The cloned object of the same type with the same field values (CopyContext decides how
// references are carried over). Throws when the type cannot be created.
std::unique_ptr<Reflected> CloneReflected(const Reflected& source, CopyContext& ctx);

namespace detail {
template <class T>
concept HasStaticType = requires {
  { T::StaticType() } -> std::same_as<const TypeInfo&>;
};
}  // namespace detail

template <class T>
class TypeBuilder;

// Builds the TypeInfo of T once, on first use.
template <class T>
const TypeInfo& TypeInfoOf(const char* name);

}  // namespace engine

#include "engine/scene/field_codec.h"

namespace engine {

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& Field(const char* name, M T::*member) {
    struct Access final : FieldAccess {
      M T::*member;
      explicit Access(M T::*m) : member(m) {}
      void Load(void* owner, const DataNode& node, LoadContext& ctx) const override {
        FieldCodec<M>::Load(static_cast<T*>(owner)->*member, node, ctx);
      }
      void Copy(const void* from, void* to, CopyContext& ctx) const override {
        FieldCodec<M>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, ctx);
      }
      std::string Text(const void* owner) const override {
        return FieldCodec<M>::Text(static_cast<const T*>(owner)->*member);
      }
      std::string KindText() const override { return FieldCodec<M>::KindText(); }
    };
    info_.fields.push_back(FieldInfo{name, std::make_unique<Access>(member), &info_});
    return *this;
  }

  // An operation that content events and delayed calls can name. Takes nothing or one plain value.
  template <class R>
  TypeBuilder& Operation(const char* name, R (T::*method)()) {
    OperationInfo op{name, 0, [method](void* self, const OperationArg&) { (static_cast<T*>(self)->*method)(); },
                     &info_};
    info_.operations.push_back(std::move(op));
    return *this;
  }
  template <class R, class A>
  TypeBuilder& Operation(const char* name, R (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    OperationInfo op{
        name, OperationArg(Arg{}).index(),
        [method](void* self, const OperationArg& arg) { (static_cast<T*>(self)->*method)(std::get<Arg>(arg)); },
        &info_};
    info_.operations.push_back(std::move(op));
    return *this;
  }

  CatalogueInfo& Catalogue() {
    if (!info_.catalogue) info_.catalogue = std::make_unique<CatalogueInfo>();
    return *info_.catalogue;
  }

 private:
  TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeInfoOf(const char* name) {
  static const TypeInfo& info = *[name] {
    auto* t = new TypeInfo();  // lives for the process, as types do
    t->name = name;
    if constexpr (std::is_base_of_v<Reflected, T>) {
      using Base = typename T::KorvaniBase;
      if constexpr (!std::is_void_v<Base>) t->base = &Base::StaticType();
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        t->create = [] { return std::unique_ptr<Reflected>(new T()); };
      t->cast = [](Reflected* r) -> void* { return static_cast<T*>(r); };
    } else {
      t->isRecord = true;
    }
    TypeBuilder<T> builder(*t);
    T::KorvaniDescribeFields(builder);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    return t;
  }();
  return info;
}

}  // namespace engine

namespace engine {

// Plain records (KORVANI_RECORD) are written as a map of their fields.
template <class T>
  requires(detail::HasStaticType<T> && !std::is_base_of_v<Reflected, T>)
struct FieldCodec<T, void> {
  static void Load(T& value, const DataNode& node, LoadContext& ctx) {
    if (node.IsNull()) return;
    if (!node.IsMap()) return ctx.Error(node, "expected a map of " + T::StaticType().name + " fields");
    T::StaticType().LoadRecordFields(&value, node, ctx);
  }
  static void Copy(const T& from, T& to, CopyContext& ctx) {
    for (auto& f : T::StaticType().fields) f.access->Copy(&from, &to, ctx);
  }
  static std::string Text(const T&) { return T::StaticType().name; }
  static std::string KindText() { return "a map of " + T::StaticType().name + " fields"; }
};

namespace detail {
// Reads "{Type: {fields}}", "{Type: null}" or "Type" into a new object that must be a base.
std::unique_ptr<Reflected> LoadOwned(const TypeInfo& base, const DataNode& node, LoadContext& ctx);
}  // namespace detail

// An owned polymorphic object (a script node in a list, a value source): written as its type
// name with a map of its fields.
template <class T>
  requires std::is_base_of_v<Reflected, T>
struct FieldCodec<std::unique_ptr<T>, void> {
  static void Load(std::unique_ptr<T>& value, const DataNode& node, LoadContext& ctx) {
    std::unique_ptr<Reflected> made = detail::LoadOwned(T::StaticType(), node, ctx);
    value.reset(static_cast<T*>(made.release()));
  }
  static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, CopyContext& ctx) {
    to.reset(from ? static_cast<T*>(CloneReflected(*from, ctx).release()) : nullptr);
  }
  static std::string Text(const std::unique_ptr<T>& value) { return value ? value->Type().name : "(none)"; }
  static std::string KindText() { return "a " + T::StaticType().name; }
};

}  // namespace engine

#define KORVANI_FIELD_ENTRY(Class, field) builder.Field(#field, &Class::field);

// Inside a class deriving from a reflected base: declares its type and lists its fields.
#define KORVANI_TYPE(Class, Base, ...) \
 public:                               \
  using KorvaniBase = Base;            \
  KORVANI_TYPE_BODY(Class __VA_OPT__(, ) __VA_ARGS__)

#define KORVANI_TYPE_BODY(Class, ...)                                                           \
  static const ::engine::TypeInfo& StaticType() { return ::engine::TypeInfoOf<Class>(#Class); } \
  const ::engine::TypeInfo& Type() const override { return StaticType(); }                      \
  static void KorvaniDescribeFields([[maybe_unused]] ::engine::TypeBuilder<Class>& builder) {   \
    __VA_OPT__(KORVANI_FOR_EACH(KORVANI_FIELD_ENTRY, Class, __VA_ARGS__))                       \
  }

// The root of a family (Component, Instruction, ...): the same, with no reflected base.
#define KORVANI_ROOT_TYPE(Class, ...) \
 public:                              \
  using KorvaniBase = void;           \
  KORVANI_TYPE_BODY(Class __VA_OPT__(, ) __VA_ARGS__)

// Inside a plain record (no virtual functions): lists its fields.
#define KORVANI_RECORD(Class, ...)                                                              \
 public:                                                                                        \
  static const ::engine::TypeInfo& StaticType() { return ::engine::TypeInfoOf<Class>(#Class); } \
  static void KorvaniDescribeFields([[maybe_unused]] ::engine::TypeBuilder<Class>& builder) {   \
    __VA_OPT__(KORVANI_FOR_EACH(KORVANI_FIELD_ENTRY, Class, __VA_ARGS__))                       \
  }
