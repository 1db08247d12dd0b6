#pragma once
// How each kind of field is read from content, copied and printed. FieldCodec<T> is
// specialised per kind; the references to scene objects and assets add theirs beside their
// own declarations (object.h, asset.h).

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/base/maths.h"
#include "engine/base/number_text.h"

namespace engine {

class SceneObject;
class Component;
class Asset;
class TypeRegistry;

// What loading fields needs besides the text: where faults go, how object paths resolve (after
// every object exists) and where assets come from.
class LoadContext {
 public:
  explicit LoadContext(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}
  virtual ~LoadContext() = default;

  void Error(const DataNode& at, std::string message) { diagnostics_.Error(at.pos(), std::move(message)); }
  Diagnostics& diagnostics() { return diagnostics_; }

  virtual const TypeRegistry& Types() const = 0;
  // Calls assign with the object the path names, once all objects of the load exist. A path
  // that names nothing is a fault, reported by the context; assign then gets nullptr.
  virtual void ResolveObjectLater(const DataNode& path, std::function<void(SceneObject*)> assign) = 0;
  // The asset of that type at the path, loading it if need be; nullptr after reporting a fault.
  virtual Asset* FindAsset(const class TypeInfo& type, const DataNode& path) = 0;

 private:
  Diagnostics& diagnostics_;
};

// Decides where references land when fields are copied: a copy of a subtree maps references
// into the subtree onto the copies; by default they stay as they are.
class CopyContext {
 public:
  virtual ~CopyContext() = default;
  virtual SceneObject* MapObject(SceneObject* source) { return source; }
  virtual Component* MapComponent(Component* source) { return source; }
};

template <class T, class Enable = void>
struct FieldCodec;  // no codec for this field type: add one

namespace detail {

template <class T>
bool ParseNumber(const DataNode& node, T& out, LoadContext& ctx) {
  if (!node.IsScalar()) {
    ctx.Error(node, "expected a number, found " + std::string(node.KindText()));
    return false;
  }
  const std::string& s = node.scalar();
  if constexpr (std::is_floating_point_v<T>) {
    if (s == ".nan" || s == ".NaN" || s == "NaN") return out = std::numeric_limits<T>::quiet_NaN(), true;
    if (s == ".inf" || s == "Infinity") return out = std::numeric_limits<T>::infinity(), true;
    if (s == "-.inf" || s == "-Infinity") return out = -std::numeric_limits<T>::infinity(), true;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || errno == ERANGE) {
      ctx.Error(node, "expected a number, found \"" + s + "\"");
      return false;
    }
    out = static_cast<T>(v);
    return true;
  } else {
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) {
      ctx.Error(node, "expected a whole number, found \"" + s + "\"");
      return false;
    }
    out = v;
    return true;
  }
}

template <class T>
struct PlainCopy {
  static void Copy(const T& from, T& to, CopyContext&) { to = from; }
};

}  // namespace detail

template <>
struct FieldCodec<bool> : detail::PlainCopy<bool> {
  static void Load(bool& value, const DataNode& node, LoadContext& ctx) {
    const std::string& s = node.scalar();
    if (node.IsScalar() && (s == "true" || s == "True")) value = true;
    else if (node.IsScalar() && (s == "false" || s == "False")) value = false;
    else
      ctx.Error(node,
                "expected true or false, found " + (node.IsScalar() ? "\"" + s + "\"" : std::string(node.KindText())));
  }
  static std::string Text(bool value) { return value ? "True" : "False"; }
  static std::string KindText() { return "true or false"; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : detail::PlainCopy<T> {
  static void Load(T& value, const DataNode& node, LoadContext& ctx) { detail::ParseNumber(node, value, ctx); }
  static std::string Text(T value) {
    if constexpr (std::is_floating_point_v<T>) return FormatGeneral(value);
    else return std::to_string(value);
  }
  static std::string KindText() { return std::is_floating_point_v<T> ? "a number" : "a whole number"; }
};

template <>
struct FieldCodec<std::string> : detail::PlainCopy<std::string> {
  static void Load(std::string& value, const DataNode& node, LoadContext& ctx) {
    if (node.IsNull()) value.clear();
    else if (node.IsScalar()) value = node.scalar();
    else ctx.Error(node, "expected a text, found " + std::string(node.KindText()));
  }
  static std::string Text(const std::string& value) { return value; }
  static std::string KindText() { return "a text"; }
};

// Enumerations are written by member name. KORVANI_ENUM declares one with its names.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumMembers(e) } -> std::same_as<std::span<const std::string_view>>;
};

template <NamedEnum E>
std::string_view EnumName(E value) {
  auto names = EnumMembers(E{});
  auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view();
}

template <NamedEnum E>
bool EnumFromName(std::string_view name, E& out) {
  auto names = EnumMembers(E{});
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return out = static_cast<E>(i), true;
  return false;
}

template <NamedEnum E>
struct FieldCodec<E> : detail::PlainCopy<E> {
  static void Load(E& value, const DataNode& node, LoadContext& ctx) {
    if (node.IsScalar() && EnumFromName(node.scalar(), value)) return;
    ctx.Error(node, "expected " + KindText() + ", found " +
                        (node.IsScalar() ? "\"" + node.scalar() + "\"" : std::string(node.KindText())));
  }
  static std::string Text(E value) { return std::string(EnumName(value)); }
  static std::string KindText() {
    std::string out = "one of";
    for (auto n : EnumMembers(E{})) out += " " + std::string(n);
    return out;
  }
};

namespace detail {
template <int N>
bool LoadFloats(const DataNode& node, float* out, LoadContext& ctx, int minCount = N) {
  if (!node.IsSequence() || static_cast<int>(node.items().size()) < minCount ||
      static_cast<int>(node.items().size()) > N) {
    ctx.Error(node, "expected a list of " + std::to_string(N) + " numbers");
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < node.items().size(); ++i) ok &= ParseNumber(node.items()[i], out[i], ctx);
  return ok;
}
std::string FloatsText(const float* v, int n);
}  // namespace detail

template <>
struct FieldCodec<Vec2> : detail::PlainCopy<Vec2> {
  static void Load(Vec2& v, const DataNode& node, LoadContext& ctx) { detail::LoadFloats<2>(node, &v.x, ctx); }
  static std::string Text(const Vec2& v) { return detail::FloatsText(&v.x, 2); }
  static std::string KindText() { return "[x, y]"; }
};
template <>
struct FieldCodec<Vec3> : detail::PlainCopy<Vec3> {
  static void Load(Vec3& v, const DataNode& node, LoadContext& ctx) { detail::LoadFloats<3>(node, &v.x, ctx); }
  static std::string Text(const Vec3& v) { return detail::FloatsText(&v.x, 3); }
  static std::string KindText() { return "[x, y, z]"; }
};
template <>
struct FieldCodec<Vec4> : detail::PlainCopy<Vec4> {
  static void Load(Vec4& v, const DataNode& node, LoadContext& ctx) { detail::LoadFloats<4>(node, &v.x, ctx); }
  static std::string Text(const Vec4& v) { return detail::FloatsText(&v.x, 4); }
  static std::string KindText() { return "[x, y, z, w]"; }
};
// A rotation is written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> : detail::PlainCopy<Quat> {
  static void Load(Quat& q, const DataNode& node, LoadContext& ctx) {
    Vec3 e(0);
    if (detail::LoadFloats<3>(node, &e.x, ctx)) q = QuatFromEuler(e);
  }
  static std::string Text(const Quat& q) {
    Vec3 e = EulerFromQuat(q);
    return detail::FloatsText(&e.x, 3);
  }
  static std::string KindText() { return "[x, y, z] in degrees"; }
};
// A colour is [r, g, b], [r, g, b, a] (0 to 1) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> : detail::PlainCopy<Color> {
  static void Load(Color& c, const DataNode& node, LoadContext& ctx);
  static std::string Text(const Color& c);
  static std::string KindText() { return "a colour, [r, g, b, a] or \"#rrggbb\""; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Load(std::vector<T>& value, const DataNode& node, LoadContext& ctx) {
    if (node.IsNull()) return value.clear();
    if (!node.IsSequence()) return ctx.Error(node, "expected a list, found " + std::string(node.KindText()));
    value.clear();
    value.resize(node.items().size());
    for (std::size_t i = 0; i < node.items().size(); ++i) FieldCodec<T>::Load(value[i], node.items()[i], ctx);
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, CopyContext& ctx) {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], ctx);
  }
  static std::string Text(const std::vector<T>& value) { return "(" + std::to_string(value.size()) + " items)"; }
  static std::string KindText() { return "a list of " + FieldCodec<T>::KindText(); }
};

}  // namespace engine

// Declares an enumeration with its member names, at namespace scope. Members count from 0.
#define KORVANI_ENUM(Name, ...)                                                     \
  enum class Name { __VA_ARGS__ };                                                  \
  inline std::span<const std::string_view> EnumMembers(Name) {                      \
    static const auto names = ::engine::detail::SplitEnumNames<Name>(#__VA_ARGS__); \
    return names;                                                                   \
  }

// The same inside a class, where the game's enumerations live.
#define KORVANI_NESTED_ENUM(Name, ...)                                              \
  enum class Name { __VA_ARGS__ };                                                  \
  friend std::span<const std::string_view> EnumMembers(Name) {                      \
    static const auto names = ::engine::detail::SplitEnumNames<Name>(#__VA_ARGS__); \
    return names;                                                                   \
  }

namespace engine::detail {
// Splits "A, B, C" into names; the strings live as long as the program.
std::vector<std::string_view> SplitEnumNamesText(const char* text);
template <class E>
std::vector<std::string_view> SplitEnumNames(const char* text) {
  return SplitEnumNamesText(text);
}
}  // namespace engine::detail
