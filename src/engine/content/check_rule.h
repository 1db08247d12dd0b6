#pragma once
// Faults that only a game's own types can see, added to the content check. The engine knows
// nothing of what a game shows or how it translates; a rule is told of every object tree the
// check expands and every asset file it loads, and says what is wrong when all is seen.

#include <functional>

#include "engine/base/data_node.h"
#include "engine/scene/asset.h"
#include "engine/scene/type_info.h"

namespace content {

class CheckRule {
 public:
  virtual ~CheckRule() = default;
  // One top-level object description of a scene, or a template's root, with its templates
  // expanded: the positions are where each value was written. A template is seen on its own
  // and again inside each scene that uses it, so a rule should expect the same line twice
  // (the check lists each fault once).
  virtual void Objects(const engine::DataNode& /*root*/, engine::Diagnostics& /*faults*/) {}
  // An asset once loaded, with the map of its file.
  virtual void Asset(const engine::Asset& /*asset*/, const engine::DataNode& /*file*/,
                     engine::Diagnostics& /*faults*/) {}
  // Every file has been seen.
  virtual void Finish(engine::Diagnostics& /*faults*/) {}
};

// Calls `visit` for the description and each child's, depth first.
void ForEachObject(const engine::DataNode& root, const std::function<void(const engine::DataNode& object)>& visit);

// Calls `visit` for every object written as a one-entry map "{Type: {fields}}" anywhere in
// `tree` (components, script nodes inside lists, nested ones too) whose type is `base` or
// derives from it, with the type and its map of fields. Types written by name alone carry no
// fields of their own and are not visited.
void ForEachTyped(const engine::DataNode& tree, const engine::TypeRegistry& types, const engine::TypeInfo& base,
                  const std::function<void(const engine::TypeInfo& type, const engine::DataNode& fields)>& visit);

}  // namespace content
