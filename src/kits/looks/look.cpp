/*
 * Turns a look into JSON text and back, keying each map by its enum names. Reading checks the
 * version and the saved number first, then reads the elements, colors and shapes in turn and stops
 * at the first that fails. A failure leaves its reason in why, which is copied out if the caller
 * passed an error string.
 */
#include "kits/looks/look.h"

#include <nlohmann/json.hpp>

namespace looks {

namespace {

using Json = nlohmann::json;
constexpr int kVersion = 1;

template <class E, class V, class Write>
Json MapToJson(const std::map<E, V>& values, Write write) {
  Json out = Json::object();
  for (const auto& [key, value] : values) out[std::string(engine::EnumName(key))] = write(value);
  return out;
}

// Reads the members of one map whose names are members of E; others are passed over.
template <class E, class V, class Read>
bool MapFromJson(const Json& in, std::map<E, V>& out, Read read, std::string& error) {
  // A member that is absent arrives here as null and leaves its map empty, so a look without
  // colors still reads.
  if (in.is_null()) return true;
  // The comma sets the message first and then returns false.
  if (!in.is_object()) return error = "a map of names was expected", false;
  for (const auto& [name, value] : in.items()) {
    E key{};
    // The name is tested before the value, so an unknown name is passed over whatever its value
    // holds.
    if (!engine::EnumFromName(name, key)) continue;
    V v{};
    if (!read(value, v)) return error = "\"" + name + "\" has a value of the wrong kind", false;
    out[key] = v;
  }
  return true;
}

}  // namespace

std::string LookToJson(const Look& look, int saved) {
  Json j;
  j["version"] = kVersion;
  j["saved"] = saved;
  j["elements"] = MapToJson(look.elements, [](int i) { return Json(i); });
  j["colors"] = MapToJson(look.colors, [](const engine::Color& c) { return Json::array({c.r, c.g, c.b, c.a}); });
  j["shapes"] = MapToJson(look.shapes, [](float w) { return Json(w); });
  return j.dump(2);
}

std::optional<ReadLook> LookFromJson(std::string_view text, std::string* error) {
  std::string why;
  // The last argument turns exceptions off: text that does not parse gives a discarded value,
  // tested below.
  const Json j = Json::parse(text, nullptr, false);
  ReadLook out;
  if (j.is_discarded() || !j.is_object()) {
    why = "it is not a JSON object";
  } else if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<int>() != kVersion) {
    why = "it has no version 1";
  } else if (!j.contains("saved") || !j["saved"].is_number_integer()) {
    why = "it has no \"saved\" number";
  } else {
    out.saved = j["saved"].get<int>();
    // A const Json must not be indexed by a key it lacks, so contains is asked first.
    const auto member = [&](const char* name) { return j.contains(name) ? j[name] : Json(); };
    const bool ok =
        MapFromJson(
            member("elements"), out.look.elements,
            [](const Json& v, int& i) { return v.is_number_integer() ? (i = v.get<int>(), true) : false; }, why) &&
        MapFromJson(
            member("colors"), out.look.colors,
            [](const Json& v, engine::Color& c) {
              // All four are checked before any is converted, as get<float> would throw on a
              // string.
              if (!v.is_array() || v.size() != 4) return false;
              for (const Json& n : v)
                if (!n.is_number()) return false;
              c = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
              return true;
            },
            why) &&
        MapFromJson(
            member("shapes"), out.look.shapes,
            [](const Json& v, float& w) { return v.is_number() ? (w = v.get<float>(), true) : false; }, why);
    if (ok) return out;
  }
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace looks
