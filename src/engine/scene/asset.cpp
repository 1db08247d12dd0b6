/*
 * Run-time lookups go through the store's own loading overload, and its faults are logged
 * afterwards.
 */
#include "engine/scene/asset.h"

#include "engine/base/log.h"

namespace engine {

Asset* AssetStore::Find(const TypeInfo& type, std::string_view path) {
  Diagnostics diagnostics;
  // No content line asks here, so the position is default-made.
  Asset* found = Find(type, path, diagnostics, {});
  for (auto& line : diagnostics.Lines()) log::Error("{}", line);
  return found;
}

}  // namespace engine
