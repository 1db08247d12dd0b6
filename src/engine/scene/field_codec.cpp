/*
 * Reads colours from content and prints them, and holds the text helpers behind the codec
 * templates. A colour comes from a hex string or a list of numbers, and the target is assigned
 * only once the whole value has parsed, so a fault leaves the old colour in place. FloatsText also
 * prints the vector codecs, and SplitEnumNamesText builds the name tables of the enum macros.
 */
#include "engine/scene/field_codec.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstring>

#include "engine/scene/ref.h"

namespace engine {
namespace detail {

std::string FloatsText(const float* v, int n) {
  std::string out = "(";
  for (int i = 0; i < n; ++i) out += (i ? ", " : "") + FormatGeneral(v[i]);
  return out + ")";
}

// The views point into text, which must outlive them. "A = 0, B," gives "A" and "B": the value is
// cut off and the empty piece after the last comma is dropped.
std::vector<std::string_view> SplitEnumNamesText(const char* text) {
  std::vector<std::string_view> names;
  std::string_view all(text);
  while (!all.empty()) {
    auto comma = all.find(',');
    std::string_view part = all.substr(0, comma);
    while (!part.empty() && (part.front() == ' ' || part.front() == '\n')) part.remove_prefix(1);
    auto eq = part.find('=');
    if (eq != std::string_view::npos) part = part.substr(0, eq);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\n')) part.remove_suffix(1);
    if (!part.empty()) names.push_back(part);
    if (comma == std::string_view::npos) break;
    all.remove_prefix(comma + 1);
  }
  return names;
}

std::string DemangledName(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : mangled;
  // The demangled buffer comes from malloc and is ours to free, after the copy above; free accepts
  // nullptr.
  std::free(readable);
  return out;
}

}  // namespace detail

namespace {
bool HexByte(const std::string& s, std::size_t at, float& out) {
  unsigned v = 0;
  if (std::sscanf(s.c_str() + at, "%2x", &v) != 1) return false;
  out = static_cast<float>(v) / 255.0f;
  return true;
}
}  // namespace

void FieldCodec<Color>::Load(Color& c, const DataNode& node, LoadContext& ctx) {
  if (node.IsScalar() && !node.scalar().empty() && node.scalar()[0] == '#') {
    const std::string& s = node.scalar();
    Color out;
    // The digits are checked first because sscanf would also take spaces or a sign. "#ff8000"
    // gives 1, 128/255 and 0.
    bool ok = (s.size() == 7 || s.size() == 9) &&
              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos && HexByte(s, 1, out.r) &&
              HexByte(s, 3, out.g) && HexByte(s, 5, out.b) && (s.size() == 7 || HexByte(s, 7, out.a));
    if (!ok) return ctx.Error(node, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
    c = out;
    return;
  }
  // Three numbers are enough; alpha then stays 1.
  float v[4] = {1, 1, 1, 1};
  if (detail::LoadFloats<4>(node, v, ctx, 3)) c = Color{v[0], v[1], v[2], v[3]};
}

std::string FieldCodec<Color>::Text(const Color& c) { return "RGBA" + detail::FloatsText(&c.r, 4); }

}  // namespace engine
