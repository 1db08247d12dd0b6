#pragma once
// Templates with overrides. An object description may say `template: buildings/warung`: the
// template's own, fully expanded description is the base, and the object's keys override it.
//   - name, active, tag, layer, position, rotation, scale (and any other plain key) replace.
//   - Each entry of `components:` merges into the base's first component of the same type
//     that no earlier entry has matched, its fields replacing the base's one by one (a list
//     field is replaced whole); an entry that matches nothing is appended.
//   - Each entry of `children:` merges into the base child of the same name, recursively, or
//     is appended. A child entry that names a template of its own replaces the base child of
//     its name with that template, overridden by the entry's keys; its name, when not written,
//     is the template's.
// The result holds no `template:` keys, so the builder and Instantiate need nothing of content.

#include "engine/base/data_node.h"
#include "engine/scene/asset.h"

namespace content {

// Expands every `template:` in the description and its children. Templates come from store;
// with none, naming one is a fault. A missing template is a fault at its `template:` line and
// leaves the object with its own keys only.
engine::DataNode ExpandDescription(const engine::DataNode& description, engine::AssetStore* store,
                                   engine::Diagnostics& diagnostics);

}  // namespace content
