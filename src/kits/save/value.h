#pragma once
// The values a save file holds. Each is one of a few kinds, and a value is only ever read back
// as the kind it was saved as: asking for an int where a double was saved is a fault, never a
// conversion. A record is a small tree of named values, for saving a whole object under one key.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {
class World;
}

namespace save {

// In the order of Value's alternatives.
enum class Kind { Bool, Int, Float, Double, String, Asset, Component, Record };

// The name the file writes for a kind: "bool", "int", "float", "double", "string", "asset",
// "component", "record".
std::string_view KindName(Kind kind);
// "a double", "an int": for messages.
std::string KindPhrase(Kind kind);

class Value;

// Named values in the order they were first set.
class Record {
 public:
  struct Member;

  Record();
  ~Record();
  Record(const Record&);
  Record(Record&&) noexcept;
  Record& operator=(const Record&);
  Record& operator=(Record&&) noexcept;

  // Sets or replaces a member; a replaced member keeps its place.
  Record& Set(std::string name, Value value);
  template <class T>
  Record& Set(std::string name, const T& value);

  const Value* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  bool Erase(std::string_view name);

  // The member as T; throws LoadError when it is missing or of another kind. Asset and
  // component references need the world they are found in.
  template <class T>
  T Get(std::string_view name, engine::World* world = nullptr) const;
  // The same without throwing: a missing member returns false quietly; a member of another
  // kind, or a reference that cannot be found, is logged and leaves out as it was.
  template <class T>
  bool TryGet(std::string_view name, T& out, engine::World* world = nullptr) const;

  const std::vector<Member>& members() const { return members_; }
  // Defined below Member: the vector's size needs the element type complete.
  bool empty() const;
  std::size_t size() const;

  friend bool operator==(const Record& a, const Record& b);

 private:
  std::vector<Member> members_;
};

// A saved reference to an asset: found again through the world's AssetStore by type and path.
struct AssetLink {
  std::string type;  // the asset's type name, "InventoryItem"
  std::string path;  // its content path, "items/nasi_goreng"; empty for none
  // What the asset type asks to keep beside it (RegisterAssetMembers); written for whoever
  // reads the file, not needed to find the asset again.
  Record members;

  bool IsNone() const { return path.empty(); }
  friend bool operator==(const AssetLink&, const AssetLink&) = default;
};

// A saved reference to a scene component: the first component of that exact type on the
// object at that path.
struct ComponentLink {
  std::string type;    // the component's type name, "Car"
  std::string object;  // the object's absolute path, "/Town/Car"; empty for none

  bool IsNone() const { return object.empty(); }
  friend bool operator==(const ComponentLink&, const ComponentLink&) = default;
};

class Value {
 public:
  using Data = std::variant<bool, int, float, double, std::string, AssetLink, ComponentLink, Record>;

  explicit Value(bool v) : data_(v) {}
  explicit Value(int v) : data_(v) {}
  explicit Value(float v) : data_(v) {}
  explicit Value(double v) : data_(v) {}
  explicit Value(std::string v) : data_(std::move(v)) {}
  explicit Value(std::string_view v) : data_(std::string(v)) {}
  explicit Value(const char* v) : data_(std::string(v)) {}
  explicit Value(AssetLink v) : data_(std::move(v)) {}
  explicit Value(ComponentLink v) : data_(std::move(v)) {}
  explicit Value(Record v) : data_(std::move(v)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  // The value when it is of kind T, else nullptr.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&data_);
  }
  const Data& data() const { return data_; }

  // Floats and doubles compare by their bits: a saved NaN equals itself, -0 differs from 0.
  // That is "the same value would be written", which is what the store asks.
  friend bool operator==(const Value& a, const Value& b);

 private:
  Data data_;
};

struct Record::Member {
  std::string name;
  Value value;
  friend bool operator==(const Member&, const Member&) = default;
};

inline bool Record::empty() const { return members_.empty(); }
inline std::size_t Record::size() const { return members_.size(); }

// A value could not be read as asked. Script nodes let it end their run; the message names the
// key, what is stored and what was asked.
class LoadError : public std::runtime_error {
 public:
  enum class Reason {
    Missing,     // no such key or member
    WrongKind,   // stored as another kind, or a reference to another type
    Unresolved,  // a reference whose asset or object is not there now
  };
  LoadError(Reason reason, const std::string& message) : std::runtime_error(message), reason_(reason) {}
  Reason reason() const { return reason_; }

 private:
  Reason reason_;
};

// Where a value is read from, for messages, and the world that references resolve in.
struct ReadContext {
  engine::World* world = nullptr;
  std::string_view key;
  std::string_view file;  // empty for a member of a record

  // "save key \"slot0item\" in save.json", or "record member \"fuel\"".
  std::string Describe() const;
  [[noreturn]] void WrongKind(Kind stored, std::string_view asked) const;
};

// How a C++ type becomes a value and back. Decode throws LoadError. Specialised here for the
// plain kinds and in links.h for asset and component references.
template <class T, class Enable = void>
struct ValueCodec;  // no codec for this type: save one of the kinds above

namespace detail {
template <class T>
struct PlainCodec {
  static Value Encode(const T& v) { return Value(v); }
  static T Decode(const Value& value, const ReadContext& ctx) {
    if (const T* v = value.As<T>()) return *v;
    ctx.WrongKind(value.kind(), KindPhrase(Value(T{}).kind()));
  }
};
}  // namespace detail

template <>
struct ValueCodec<bool> : detail::PlainCodec<bool> {};
template <>
struct ValueCodec<int> : detail::PlainCodec<int> {};
template <>
struct ValueCodec<float> : detail::PlainCodec<float> {};
template <>
struct ValueCodec<double> : detail::PlainCodec<double> {};
template <>
struct ValueCodec<std::string> : detail::PlainCodec<std::string> {};
template <>
struct ValueCodec<AssetLink> : detail::PlainCodec<AssetLink> {};
template <>
struct ValueCodec<ComponentLink> : detail::PlainCodec<ComponentLink> {};
template <>
struct ValueCodec<Record> : detail::PlainCodec<Record> {};
template <>
struct ValueCodec<Value> {
  static Value Encode(const Value& v) { return v; }
  static Value Decode(const Value& v, const ReadContext&) { return v; }
};

// Any text (a literal, a string_view) is saved as a string.
template <class T>
Value ToValue(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>)
    return Value(std::string_view(value));
  else return ValueCodec<T>::Encode(value);
}

template <class T>
T FromValue(const Value& value, const ReadContext& ctx) {
  return ValueCodec<T>::Decode(value, ctx);
}

namespace detail {
// Logs a failed TryGet or TryLoad: a wrong kind as an error (two writers disagree about a key,
// which is a fault of code or content), a reference that is gone as a warning (content
// changed under an old save). Returns false.
bool ReportFailedRead(const LoadError& error);
}  // namespace detail

template <class T>
Record& Record::Set(std::string name, const T& value) {
  return Set(std::move(name), ToValue(value));
}

template <class T>
T Record::Get(std::string_view name, engine::World* world) const {
  const ReadContext ctx{world, name, {}};
  const Value* value = Find(name);
  if (!value) throw LoadError(LoadError::Reason::Missing, ctx.Describe() + " is missing");
  return FromValue<T>(*value, ctx);
}

template <class T>
bool Record::TryGet(std::string_view name, T& out, engine::World* world) const {
  const Value* value = Find(name);
  if (!value) return false;
  try {
    out = FromValue<T>(*value, ReadContext{world, name, {}});
    return true;
  } catch (const LoadError& e) {
    return detail::ReportFailedRead(e);
  }
}

}  // namespace save
