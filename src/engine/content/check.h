#pragma once
// The check a scene author runs in place of an editor: every scene, template and asset file
// under a content folder is loaded, each in a scratch world of its own, and every fault of the
// run is returned, each line "file:line: what is wrong", each once. No life cycle runs: the
// objects are built and their references resolved, and nothing more.
//
// Files are told apart by where they lie: scenes/ holds scenes, templates/ templates, and
// every other .yaml file is an asset file. Other files (models, sounds) are not read.
//
// A template is checked on its own as well as inside the scenes that use it. On its own, a
// path from the world's top ("/Managers/Bank") cannot be known to be wrong, since it names an
// object of whichever scene the template is made in, so only its other paths are checked.
//
// A game adds checks of its own as rules (check_rule.h); each sees the same files.

#include <filesystem>
#include <span>
#include <string>

#include "engine/base/data_node.h"
#include "engine/content/check_rule.h"
#include "engine/scene/type_info.h"

namespace content {

engine::Diagnostics CheckContent(const std::filesystem::path& folder, const engine::TypeRegistry& types,
                                 std::span<CheckRule* const> rules = {});

// The same for some files of the folder only, each named from the folder with "/"
// ("items/es_teh.yaml"); what they use is loaded as it is needed, and the rules see only them.
engine::Diagnostics CheckContentFiles(const std::filesystem::path& folder, std::span<const std::string> files,
                                      const engine::TypeRegistry& types, std::span<CheckRule* const> rules = {});

}  // namespace content
