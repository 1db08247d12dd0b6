/*
 * Turns a map of named values into the text of a save file and back. Encoding wraps each value in
 * an object whose one member names its kind, and recurses through records and the members of
 * assets. Decoding parses the text, checks its version and shape, then picks a payload reader by
 * the kind's name. The helpers report bad content by throwing Damaged, which DecodeFile turns into
 * a fault text, so callers look at `ok` and `fault` to learn of a damaged file.
 */
#include "kits/save/file_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace save::detail {
namespace {

using Json = nlohmann::ordered_json;

// Deeper records are a damaged file, not a reason to run out of stack.
constexpr int kMaxRecordDepth = 64;

// Carries one clause about what is wrong. It is no std::exception, so a handler for those does not
// catch it; code that calls the decoding helpers must catch it by its own type.
struct Damaged {
  std::string why;
};

[[noreturn]] void Fail(std::string why) { throw Damaged{std::move(why)}; }

// Floats --------------------------------------------------------------------------------------

template <class F>
using Bits = std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t>;

// Copying the bytes is the defined way to see a float's bits. Comparing bits tells -0 from 0 and
// one NaN from another, which == cannot do.
template <class F>
Bits<F> BitsOf(F v) {
  Bits<F> b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

template <class F>
F FromBits(Bits<F> b) {
  F v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// The double that the file writes for a float. Its shortest text, read as a double, is the
// float again for all floats but a pair near ±7.038531e-26, where rounding twice (text to
// double, double to float) lands on the neighbour; those keep every digit of the float's own
// double, which is exact by construction.
double FloatAsDouble(float f) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, f).ptr;
  double shortest = 0;
  std::from_chars(text, end, shortest);  // as the reader will, but free of the C locale
  // For 0.1f the plain conversion to double would put 0.10000000149011612 in the file. The
  // shortest text "0.1" gives the double 0.1, which rounds back to the same float, so the file
  // says 0.1.
  return BitsOf(static_cast<float>(shortest)) == BitsOf(f) ? shortest : static_cast<double>(f);
}

template <class F>
Json EncodeReal(F v) {
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (std::isnan(v)) {
    // The usual quiet NaN gets the short name. Others keep their bits in hex, padded to 8 digits
    // for a float and 16 for a double, the exact width that DecodeReal asks for.
    if (BitsOf(v) == BitsOf(std::numeric_limits<F>::quiet_NaN())) return "NaN";
    return fmt::format("NaN:0x{:0{}x}", BitsOf(v), sizeof(F) * 2);
  }
  // Whole numbers read as such ("250", not "250.0"); every whole float or double below 2^53
  // is exactly an int64.
  if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0 && !(v == 0 && std::signbit(v)))
    return static_cast<std::int64_t>(v);
  // Negative zero also comes this way, because the integer 0 would lose its sign, and so do whole
  // numbers of 2^53 and above.
  if constexpr (sizeof(F) == 4) return FloatAsDouble(v);
  else return v;
}

// Accepts integers as well as floating numbers, since EncodeReal writes whole values without a
// fraction.
template <class F>
F DecodeReal(const Json& j) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "Infinity") return std::numeric_limits<F>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<F>::infinity();
    if (s == "NaN") return std::numeric_limits<F>::quiet_NaN();
    Bits<F> bits{};
    constexpr std::size_t kDigits = sizeof(F) * 2;
    // The 6 is the length of "NaN:0x", so the text must be 14 characters long for a float and 22
    // for a double.
    if (s.size() == 6 + kDigits && s.starts_with("NaN:0x")) {
      auto [p, ec] = std::from_chars(s.data() + 6, s.data() + s.size(), bits, 16);
      // All the digits must be used and the bits must really form a NaN: "NaN:0x3f800000" holds
      // the bits of 1.0f and is refused.
      if (ec == std::errc() && p == s.data() + s.size() && std::isnan(FromBits<F>(bits))) return FromBits<F>(bits);
    }
    Fail("\"" + s + "\" is no number");
  }
  // Must come before the signed test, which is true for unsigned numbers too; a value above the
  // int64 range would be misread there.
  if (j.is_number_unsigned()) return static_cast<F>(j.get<std::uint64_t>());
  if (j.is_number_integer()) return static_cast<F>(j.get<std::int64_t>());
  if (!j.is_number_float()) Fail("a number was expected");
  const double d = j.get<double>();
  if constexpr (sizeof(F) == 4) {
    // Beyond this a double no longer rounds to the largest float.
    constexpr double kFloatLimit = 0x1.ffffffp127;
    // The limit lies halfway between the largest float and 2^128. A tie there rounds to infinity,
    // so the limit itself is refused as well.
    if (std::fabs(d) >= kFloatLimit) Fail(fmt::format("{} is too large for a float", d));
  }
  return static_cast<F>(d);
}

// Values --------------------------------------------------------------------------------------

Json Encode(const Value& value);

Json EncodeRecord(const Record& record) {
  Json out = Json::object();
  for (auto& m : record.members()) out[m.name] = Encode(m.value);
  return out;
}

// Reals take their own path because JSON has no numbers for infinity or NaN. A none link becomes
// null, and the last branch leaves the remaining alternatives to the JSON library's own
// conversion.
Json EncodePayload(const Value& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return EncodeReal(v);
        else if constexpr (std::is_same_v<T, AssetLink>) {
          if (v.IsNone()) return nullptr;
          Json out = {{"type", v.type}, {"path", v.path}};
          // Left out when empty; DecodePayload reads a missing "members" as an empty record, so
          // nothing is lost.
          if (!v.members.empty()) out["members"] = EncodeRecord(v.members);
          return out;
        } else if constexpr (std::is_same_v<T, ComponentLink>) {
          if (v.IsNone()) return nullptr;
          return {{"type", v.type}, {"object", v.object}};
        } else if constexpr (std::is_same_v<T, Record>) return EncodeRecord(v);
        else return v;
      },
      value.data());
}

Json Encode(const Value& value) {
  Json out = Json::object();
  out[std::string(KindName(value.kind()))] = EncodePayload(value);
  return out;
}

Value Decode(const std::string& name, const Json& j, int depth);

Record DecodeRecord(const Json& j, int depth) {
  if (!j.is_object()) Fail("a record is not an object");
  // A record directly under "values" is at depth 0, so depth 64 is still read and 65 is refused.
  // The members of an asset count as one level more, which bounds chains of assets as well.
  if (depth > kMaxRecordDepth) Fail("records are nested too deep");
  Record out;
  for (auto& [name, member] : j.items()) out.Set(name, Decode(name, member, depth + 1));
  return out;
}

// The reference points into the JSON object and is good only while that object lives and is
// unchanged.
const std::string& Text(const Json& object, const char* member, const std::string& of) {
  auto it = object.find(member);
  if (it == object.end() || !it->is_string()) Fail(of + " has no text \"" + member + "\"");
  return it->get_ref<const std::string&>();
}

// Refuses a member it does not know instead of dropping it, because a dropped one would be gone
// without notice at the next save.
void OnlyMembers(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& of) {
  for (auto& [name, _] : object.items())
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
      Fail(std::string(of).append(" has an unknown member \"").append(name).append("\""));
}

Value DecodePayload(Kind kind, const Json& j, const std::string& of, int depth) {
  switch (kind) {
    case Kind::Bool:
      if (!j.is_boolean()) Fail(of + " is no bool");
      return Value(j.get<bool>());
    case Kind::Int: {
      // The range is checked before converting, because the library's conversion would cut a large
      // number down silently. 2147483648 is refused, and so is 250.0, which parses as a floating
      // number.
      const bool fits = (j.is_number_unsigned() && j.get<std::uint64_t>() <= std::numeric_limits<int>::max()) ||
                        (j.is_number_integer() && !j.is_number_unsigned() &&
                         j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                         j.get<std::int64_t>() <= std::numeric_limits<int>::max());
      if (!fits) Fail(of + " is no int");
      return Value(static_cast<int>(j.get<std::int64_t>()));
    }
    case Kind::Float:
    // DecodeReal does not know which value it reads, so its complaint is caught here and thrown
    // again with the value's name in front.
    case Kind::Double: try { return kind == Kind::Float ? Value(DecodeReal<float>(j)) : Value(DecodeReal<double>(j));
      } catch (const Damaged& d) {
        Fail(of + ": " + d.why);
      }
    case Kind::String:
      if (!j.is_string()) Fail(of + " is no string");
      return Value(j.get<std::string>());
    case Kind::Asset: {
      if (j.is_null()) return Value(AssetLink{});
      if (!j.is_object()) Fail(of + " is no asset");
      OnlyMembers(j, {"type", "path", "members"}, of);
      AssetLink link{Text(j, "type", of), Text(j, "path", of), {}};
      if (link.path.empty()) Fail(of + " has an empty path");
      if (auto it = j.find("members"); it != j.end()) link.members = DecodeRecord(*it, depth + 1);
      return Value(std::move(link));
    }
    case Kind::Component: {
      if (j.is_null()) return Value(ComponentLink{});
      if (!j.is_object()) Fail(of + " is no component");
      OnlyMembers(j, {"type", "object"}, of);
      ComponentLink link{Text(j, "type", of), Text(j, "object", of)};
      if (link.object.empty()) Fail(of + " has an empty object path");
      return Value(std::move(link));
    }
    // The depth passes through unchanged, since DecodeRecord has already added one for each member
    // it decodes.
    case Kind::Record: return Value(DecodeRecord(j, depth));
  }
  Fail(of + " is of no known kind");
}

Value Decode(const std::string& name, const Json& j, int depth) {
  const std::string of = "\"" + name + "\"";
  if (!j.is_object() || j.size() != 1) Fail(of + " is not an object with one member naming its kind");
  const std::string& kindName = j.begin().key();
  // Tries the kinds from 0 up to Record, comparing the same KindName texts that Encode writes. A
  // kind numbered after Record would not be found here, so a new one must go before it or move
  // this bound.
  for (int k = 0; k <= static_cast<int>(Kind::Record); ++k) {
    const Kind kind = static_cast<Kind>(k);
    if (KindName(kind) == kindName) return DecodePayload(kind, j.begin().value(), of, depth);
  }
  Fail(of + " has the unknown kind \"" + kindName + "\"");
}

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::string EncodeFile(const Values& values) {
  Json file = Json::object();
  file["version"] = kFileVersion;
  // This reference points into `file`, so no further member may be added to `file` while it is in
  // use: an ordered object keeps its members in a vector, and growth may move them.
  Json& out = file["values"] = Json::object();
  for (auto& [key, value] : values) out[key] = Encode(value);
  // Texts that are not UTF-8 get replacement characters rather than stopping the write.
  return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Decoded DecodeFile(std::string_view text) {
  // Tested ahead of the parser so that an empty or all-whitespace file gets its own message
  // instead of "it is cut short".
  if (Blank(text)) return {false, {}, "it is empty"};
  Json file;
  try {
    file = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // A fault at or past the last byte is taken to mean that the text ended too early; one further
    // forward means that the text itself is wrong.
    if (e.byte >= text.size()) return {false, {}, "it is cut short"};
    return {false, {}, fmt::format("it is not JSON, from byte {}", e.byte)};
  } catch (const Json::out_of_range&) {
    // The parser throws this, not a parse error, for a number beyond a double ("1e400").
    return {false, {}, "it holds a number too large to read"};
  }
  try {
    if (!file.is_object()) Fail("it is not an object");
    auto version = file.find("version");
    if (version == file.end() || !version->is_number_integer()) Fail("it has no version");
    const std::int64_t number = version->get<std::int64_t>();
    // Comes before the check for unknown members, so a newer file that has extra ones is reported
    // as newer and not as damaged.
    if (number > kFileVersion)
      return {false, {}, fmt::format("it was written by a newer version of the game, as file version {}", number)};
    if (number < 1) Fail("its version is not a version");
    OnlyMembers(file, {"version", "values"}, "it");
    auto values = file.find("values");
    if (values == file.end() || !values->is_object()) Fail("it has no values");
    Decoded out{true, {}, {}};
    // One value that does not decode throws out of the loop and refuses the whole file, so a
    // caller does not get a part of the values with `ok` set.
    for (auto& [key, value] : values->items()) out.values.insert_or_assign(key, Decode(key, value, 0));
    return out;
  } catch (const Damaged& d) {
    return {false, {}, "it is not a save file: " + d.why};
  } catch (const std::exception& e) {
    return {false, {}, std::string("it is not a save file: ") + e.what()};
  }
}

}  // namespace save::detail
