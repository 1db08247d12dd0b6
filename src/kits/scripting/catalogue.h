#pragma once
// The node catalogue as scene authors read it: every registered type that describes itself
// with a catalogue entry (instructions, conditions, getters, setters). The scene tool prints
// these texts for `nodes` and `nodes CLASS`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/type_info.h"

namespace scripting {

// Every registered type with a catalogue entry, by category path, then class name.
std::vector<const engine::TypeInfo*> CatalogueNodes(const engine::TypeRegistry& types);

// "class<TAB>title<TAB>category path".
std::string CatalogueLine(const engine::TypeInfo& node);
// Every node's line, each ending in a line feed.
std::string CatalogueListing(const engine::TypeRegistry& types);

// The node's line, then its kind, description, keywords, icon, settings with the defaults of
// a default-made node (and their help, and the editor's headings as "[Required]" lines above
// the settings they head), and that node's caption; none when no catalogued type has that
// class name.
std::optional<std::string> CatalogueEntry(const engine::TypeRegistry& types, std::string_view className);

// Fills the four parts of a node's entry that every node has, for its Describe; the rest
// (description, keywords, help) can be set on what it returns.
engine::CatalogueInfo& NodeEntry(engine::CatalogueInfo& entry, std::string title, std::string category,
                                 std::string icon, std::string iconColor);

// "condition mark, green, arrow-right overlay".
std::string IconText(const engine::CatalogueInfo& entry);
// A field's name as the editor labels it: "m_ConditionalInstructions" is "Conditional Instructions".
std::string SettingLabel(std::string_view fieldName);

}  // namespace scripting
