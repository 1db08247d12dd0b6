#pragma once
// YAML to DataNode. Every node keeps its file and 1-based line. Scalars stay text, quoted or
// not, so that the schemas decide what "true" or "1" means for their field; a plain null, ~ or
// nothing at all becomes a Null node, while a quoted "null" or "~" stays text.
//
// Broken YAML is one fault "file:line: broken YAML: ..." and no tree, never a crash or a hang.
// Beyond what YAML forbids, a content file may not repeat a key in one map, use a list or a
// map as a key, merge maps with <<, hold more than one document, nest deeper than kMaxDepth, or let aliases copy
// more than kMaxAliasNodes nodes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/data_node.h"

namespace content {

inline constexpr int kMaxDepth = 200;
inline constexpr int kMaxAliasNodes = 100000;

// Parses one document; positions name `file`. Empty text gives a Null node.
std::optional<engine::DataNode> ParseYaml(std::string_view text, std::string file, engine::Diagnostics& diagnostics);

// Reads and parses a file, naming it by path as given. A file that cannot be read is a fault
// at `at`, the line that wants it, when known.
std::optional<engine::DataNode> ReadYamlFile(const std::filesystem::path& path, engine::Diagnostics& diagnostics,
                                             const engine::SourcePos& at = {});

}  // namespace content
