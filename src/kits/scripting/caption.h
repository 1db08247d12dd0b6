#pragma once
// Captions: the editor's text for a configured node, built from its settings by composite
// formatting ("Add Money + {0}"). Each setting goes in by its text form: a bool as True or
// False, an enumeration as its member name, a number in the general format, a value or setter
// field as its source's description, an asset as the engine's text of it, nothing as "".

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/number_text.h"
#include "engine/scene/asset.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace scripting {

class ConditionList;

inline std::string CaptionText(bool value) { return value ? "True" : "False"; }
inline std::string CaptionText(double value) { return engine::FormatGeneral(value); }
inline std::string CaptionText(float value) { return engine::FormatGeneral(value); }
inline std::string CaptionText(int value) { return std::to_string(value); }
inline std::string CaptionText(std::size_t value) { return std::to_string(value); }
inline std::string CaptionText(std::string_view value) { return std::string(value); }
inline std::string CaptionText(const std::string& value) { return value; }
inline std::string CaptionText(const char* value) { return value; }
template <engine::NamedEnum E>
std::string CaptionText(E value) {
  return std::string(engine::EnumName(value));
}
template <class T>
std::string CaptionText(const engine::AssetRef<T>& asset) {
  return asset ? engine::FieldCodec<engine::AssetRef<T>>::Text(asset) : std::string();
}
template <class T>
std::string CaptionText(const engine::Ref<T>& ref) {
  return ref ? engine::FieldCodec<engine::Ref<T>>::Text(ref) : std::string();
}
// Value and setter fields, list collectors: whatever describes its source.
template <class F>
  requires requires(const F& f) {
    { f.Describe() } -> std::convertible_to<std::string>;
  }
std::string CaptionText(const F& field) { return field.Describe(); }

// Replaces {0}, {1}, ... in pattern with the text forms of the values.
template <class... A>
std::string Compose(std::string_view pattern, const A&... values) {
  return fmt::format(fmt::runtime(pattern), CaptionText(values)...);
}

// The catalogue title of the type, or its class name when it has no catalogue entry.
std::string TitleOf(const engine::TypeInfo& type);

// The node's own caption (instruction, condition, getter, setter or spot); none when it gives none.
std::optional<std::string> CaptionOf(const engine::Reflected& node);
// What the editor shows: the node's own caption, else its catalogue title.
std::string DisplayCaption(const engine::Reflected& node);

// The caption of a node that checks a condition list: "(none)" for no condition; "Check "
// followed by the one condition's caption, or by "(unknown)" when the entry is empty or gives
// none; "Check {0} Conditions" with the count for two or more.
std::string ConditionsCaption(const ConditionList& conditions);

}  // namespace scripting
