/*
 * Turns content paths into loaded assets and templates, each file being read at most once. Find is
 * the single way in: it checks the path, finds or makes the cache entry, loads on the first
 * request, and then checks the type for this caller. Loading calls back into Find, through
 * AssetContext for the assets a field names and through ExpandDescription for included templates.
 * The entry's flags must therefore be set before a load begins, as they are what ends a cycle.
 */
#include "engine/content/content_store.h"

#include <system_error>
#include <utility>

#include "engine/content/expand.h"
#include "engine/content/yaml_reader.h"

namespace content {

using engine::Asset;
using engine::DataNode;
using engine::Diagnostics;
using engine::SourcePos;
using engine::Template;
using engine::TypeInfo;

bool IsContentPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  if (path.size() >= 5 && path.substr(path.size() - 5) == ".yaml") return false;
  while (true) {
    const auto slash = path.find('/');
    // Looks at one segment per round. "items//tea" has an empty middle segment and "items/" an
    // empty last one, so both are refused, as is "../items".
    const std::string_view part = path.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

// Assets are shared data, not part of a scene: they may name other assets but no objects.
class ContentStore::AssetContext final : public engine::LoadContext {
 public:
  AssetContext(ContentStore& store, Diagnostics& diagnostics) : LoadContext(diagnostics), store_(store) {}
  const engine::TypeRegistry& Types() const override { return store_.types_; }
  void ResolveObjectLater(const DataNode& path, std::function<void(engine::SceneObject*)> assign) override {
    Error(path, "an asset cannot refer to scene objects, so \"" + path.scalar() + "\" stays empty");
    // The callback still runs, at once and with null, so the field is set to empty and does not
    // wait for a scene that never comes.
    assign(nullptr);
  }
  // Goes through the same cache as any other request, so an asset shared by two others is loaded
  // once and both get the same pointer.
  Asset* FindAsset(const TypeInfo& type, const DataNode& path) override {
    return store_.Find(type, path.scalar(), diagnostics(), path.pos());
  }

 private:
  ContentStore& store_;
};

ContentStore::ContentStore(std::filesystem::path folder, const engine::TypeRegistry& types)
    : folder_(std::move(folder)), types_(types) {}

ContentStore::~ContentStore() = default;

// Joins the path as it is; Find calls this only after IsContentPath has accepted the path.
std::filesystem::path ContentStore::FileOf(const TypeInfo& type, std::string_view path) const {
  std::filesystem::path file = type.IsA(Template::StaticType()) ? folder_ / "templates" : folder_;
  return file / (std::string(path) + ".yaml");
}

// Returns null when there is nothing usable. A file that exists but could not be loaded gives its
// faults on the first request and a silent null afterwards.
Asset* ContentStore::Find(const TypeInfo& type, std::string_view path, Diagnostics& diagnostics, const SourcePos& at) {
  const bool isTemplate = type.IsA(Template::StaticType());
  if (!IsContentPath(path)) {
    diagnostics.Error(at, "\"" + std::string(path) +
                              "\" is not a content path: write it from the content folder, without .yaml, as " +
                              (isTemplate ? "buildings/warung" : "items/nasi_goreng"));
    return nullptr;
  }
  // Two maps, because "buildings/warung" may name both an asset and a template, which lie in
  // different files.
  auto& entries = isTemplate ? templates_ : assets_;
  auto it = entries.find(path);
  if (it == entries.end()) it = entries.emplace(std::string(path), Entry{}).first;
  Entry& entry = it->second;  // map nodes stay put while loading adds others

  // This must come before the test of tried, which is already true while the template loads: the
  // request would otherwise end in a null with no fault. Assets have no such test, since one that
  // is still loading can already be handed out.
  if (entry.loading && isTemplate) {
    diagnostics.Error(at, "template \"" + std::string(path) + "\" includes itself: " + Cycle(path));
    return nullptr;
  }
  if (!entry.tried) {
    // Set before loading, so neither a request from inside the load nor one after a failed load
    // reads the file again.
    entry.tried = true;
    if (isTemplate) LoadTemplate(entry, path, diagnostics);
    else LoadAsset(entry, path, diagnostics);
  }
  // Stands outside the first-load branch so that every line that refers to the missing file gets
  // its own fault.
  if (entry.missing) {
    diagnostics.Error(at, std::string(isTemplate ? "no template \"" : "no asset \"") + std::string(path) +
                              "\": " + FileOf(type, path).generic_string() + " does not exist");
    return nullptr;
  }
  Asset* asset = entry.asset.get();
  // Checked per request, because the entry is cached by path alone and the next caller may want
  // another type.
  if (asset && !asset->Type().IsA(type)) {
    diagnostics.Error(at, "\"" + std::string(path) + "\" is a " + asset->Type().name + ", not a " + type.name);
    return nullptr;
  }
  return asset;
}

// Names only the loop, not the way into it: with a, b and c being expanded, outermost first, and c
// including b, the text is "b -> c -> b".
std::string ContentStore::Cycle(std::string_view path) const {
  std::string out;
  bool inside = false;
  for (const std::string& t : expanding_) {
    inside = inside || t == path;
    if (inside) out += t + " -> ";
  }
  return out + std::string(path);
}

namespace {
bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  // An error while asking counts as not existing, and so does a folder that happens to be named
  // like the file.
  return std::filesystem::is_regular_file(file, error);
}
}  // namespace

// The file's tree when it exists and holds a map; a missing file marks the entry missing.
std::optional<DataNode> ContentStore::ReadMapFile(Entry& entry, const std::filesystem::path& file,
                                                  Diagnostics& diagnostics, const char* notAMap) {
  if (!Exists(file)) {
    entry.missing = true;
    return std::nullopt;
  }
  std::optional<DataNode> tree = ReadYamlFile(file, diagnostics);
  if (tree && !tree->IsMap()) {
    diagnostics.Error(tree->pos(), notAMap);
    return std::nullopt;
  }
  return tree;
}

// Until the type has been accepted the entry stays without an asset, so each early return leaves a
// null for later requests.
void ContentStore::LoadAsset(Entry& entry, std::string_view path, Diagnostics& diagnostics) {
  const std::filesystem::path file = FileOf(Asset::StaticType(), path);
  std::optional<DataNode> tree =
      ReadMapFile(entry, file, diagnostics, "an asset file is a map: \"asset: TypeName\", then the fields");
  if (!tree) return;
  const DataNode* typeNode = tree->Find("asset");
  if (!typeNode || !typeNode->IsScalar()) {
    diagnostics.Error(typeNode ? typeNode->pos() : tree->pos(),
                      "an asset file names its type with \"asset: TypeName\"");
    return;
  }
  const std::string& typeName = typeNode->scalar();
  const TypeInfo* type = types_.Find(typeName);
  // The tests build on each other: IsA and create are read only once the type is known to exist.
  std::string refusal;
  if (!type) refusal = "unknown asset type \"" + typeName + "\"";
  else if (!type->IsA(Asset::StaticType())) refusal = typeName + " is not an asset type";
  else if (type->IsA(Template::StaticType())) refusal = "a template is an object description under templates/";
  else if (!type->create) refusal = typeName + " cannot be made: it is abstract";
  if (!refusal.empty()) return diagnostics.Error(typeNode->pos(), refusal);

  // The cast relies on the test above that the type derives from Asset.
  entry.asset.reset(static_cast<Asset*>(type->create().release()));
  entry.asset->name = file.stem().string();
  entry.asset->path = std::string(path);
  DataNode fields = *tree;
  // The reserved key is no field of the type, and would be reported as an unknown one if it
  // stayed.
  fields.Erase("asset");
  // The asset is cached before its fields load, so assets that name each other both load.
  AssetContext ctx(*this, diagnostics);
  type->LoadFields(*entry.asset, fields, ctx);
  // Runs after the fields are loaded, so the asset can judge its final values. In a cycle, an
  // asset it names may still be only partly loaded.
  entry.asset->CheckContent(fields, diagnostics);
}

void ContentStore::LoadTemplate(Entry& entry, std::string_view path, Diagnostics& diagnostics) {
  const std::filesystem::path file = FileOf(Template::StaticType(), path);
  std::optional<DataNode> tree =
      ReadMapFile(entry, file, diagnostics, "a template file is one object description, written as a map");
  if (!tree) return;
  // The flag and the list cover just the expansion, the one step that can come back to this
  // template. Both are undone straight after, so a later include of the finished template is no
  // cycle.
  entry.loading = true;
  expanding_.emplace_back(path);
  DataNode description = ExpandDescription(*tree, this, diagnostics);
  expanding_.pop_back();
  entry.loading = false;

  auto made = std::make_unique<Template>();
  made->name = file.stem().string();
  made->path = std::string(path);
  if (!description.Find("name")) description.Set("name", DataNode::Scalar(made->name, tree->pos()));
  // The description is stored fully expanded, so those who use the template need not expand it
  // again.
  made->description = std::move(description);
  entry.asset = std::move(made);
}

}  // namespace content
