#pragma once
// An asset store that hands out assets a test made itself, by the path content would name
// them with: templates that name models, saved links that name items.

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"

namespace testsupport {

class AssetsByPath : public engine::AssetStore {
 public:
  std::map<std::string, engine::Asset*, std::less<>> byPath;
  using engine::AssetStore::Find;
  engine::Asset* Find(const engine::TypeInfo&, std::string_view path, engine::Diagnostics&,
                      const engine::SourcePos&) override {
    auto it = byPath.find(path);
    return it == byPath.end() ? nullptr : it->second;
  }
};

}  // namespace testsupport
