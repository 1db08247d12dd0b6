#pragma once
// The assets of a content folder. An asset path is relative to the folder and has no
// extension: "items/nasi_goreng" is folder/items/nasi_goreng.yaml. Templates live apart, under
// templates/: the template "buildings/warung" is folder/templates/buildings/warung.yaml, both
// in a `template:` key and in a field of type AssetRef<Template>.
//
// An asset file is a map that names its type first, with the reserved key `asset`; the other
// keys are the type's fields, and an unknown one is a fault:
//
//   asset: InventoryItem
//   m_Price: 12000
//
// A template file is one object description (see expand.h for `template:` and overrides). A
// template without a `name` names its root after the file.
//
// Assets load on first use and stay cached for the store's life, so pointers to them stay
// valid; the store must outlive every world that uses it. A missing file, or one of another
// type than the field wants, is a fault at the referring line, each time it is referred to;
// faults inside an asset's own file are reported once, when it loads.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace content {

// Whether text can name a content file: relative, "/"-separated, no "." or ".." segments, no
// extension.
bool IsContentPath(std::string_view path);

class ContentStore final : public engine::AssetStore {
 public:
  ContentStore(std::filesystem::path folder, const engine::TypeRegistry& types);
  ~ContentStore() override;
  ContentStore(const ContentStore&) = delete;
  ContentStore& operator=(const ContentStore&) = delete;

  using engine::AssetStore::Find;
  engine::Asset* Find(const engine::TypeInfo& type, std::string_view path, engine::Diagnostics& diagnostics,
                      const engine::SourcePos& at) override;

  // The file an asset of that type at path would come from.
  std::filesystem::path FileOf(const engine::TypeInfo& type, std::string_view path) const;
  const std::filesystem::path& folder() const { return folder_; }
  const engine::TypeRegistry& types() const { return types_; }

 private:
  struct Entry {
    std::unique_ptr<engine::Asset> asset;
    bool tried = false;
    bool missing = false;
    bool loading = false;  // a template being expanded
  };
  std::optional<engine::DataNode> ReadMapFile(Entry& entry, const std::filesystem::path& file,
                                              engine::Diagnostics& diagnostics, const char* notAMap);
  class AssetContext;

  void LoadAsset(Entry& entry, std::string_view path, engine::Diagnostics& diagnostics);
  void LoadTemplate(Entry& entry, std::string_view path, engine::Diagnostics& diagnostics);
  std::string Cycle(std::string_view path) const;

  std::filesystem::path folder_;
  const engine::TypeRegistry& types_;
  std::map<std::string, Entry, std::less<>> assets_;
  std::map<std::string, Entry, std::less<>> templates_;
  std::vector<std::string> expanding_;  // templates being expanded, outermost first
};

}  // namespace content
