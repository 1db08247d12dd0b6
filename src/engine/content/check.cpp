/*
 * Runs a content folder through the same store and object builder that load it, and gathers what
 * they complain about. CheckSome makes one Checker, sends each listed file to Scene, Template or
 * Asset by its folder, then lets the rules finish. The Checker's store and fault list are shared
 * by the whole run, so an asset loaded for one file is cached for the next. Scenes and templates
 * are built in local worlds, which end before the store they point to. Repeated faults are dropped
 * only when the result is taken.
 */
#include "engine/content/check.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/content/yaml_reader.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace content {
namespace {

using engine::Diagnostics;
namespace fs = std::filesystem;

struct ContentFile {
  fs::path file;
  std::string relative;  // from the folder, with "/"
};

// Sorting makes the order of the faults independent of the order in which the disk lists files. A
// listing error ends the walk with one fault, and the files found until then are still checked.
std::vector<ContentFile> YamlFiles(const fs::path& folder, Diagnostics& diagnostics) {
  std::vector<ContentFile> files;
  std::error_code error;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    // A separate error code, so that a file whose kind cannot be read is skipped without ending
    // the walk.
    std::error_code kindError;
    if (it->path().extension() == ".yaml" && it->is_regular_file(kindError))
      files.push_back({it->path(), it->path().lexically_relative(folder).generic_string()});
  }
  if (error) diagnostics.Error({}, folder.generic_string() + ": cannot list the content folder: " + error.message());
  std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.relative < b.relative; });
  return files;
}

engine::SourcePos At(const ContentFile& f) {
  return engine::SourcePos{std::make_shared<const std::string>(f.file.generic_string()), 0};
}

// Content paths are written without the folder they live in, nor the extension.
std::string ContentPathOf(const std::string& relative, std::string_view folder) {
  // Drops the five characters of ".yaml", then the folder: "templates/buildings/warung.yaml" with
  // "templates/" gives "buildings/warung". The name must end in that extension and begin with the
  // folder given.
  std::string path = relative.substr(0, relative.size() - 5);
  return path.substr(folder.size());
}

class Checker {
 public:
  Checker(const fs::path& folder, const engine::TypeRegistry& types, std::span<CheckRule* const> rules)
      : types_(types), store_(folder, types), rules_(rules) {}

  // A scene that cannot be read is not shown to the rules. The rules get the descriptions, not the
  // built objects, so they also see parts that the builder refused.
  void Scene(const ContentFile& f) {
    engine::World world(Options());
    auto objects = detail::ReadScene(f.file, &store_, faults_);
    if (!objects) return;
    // Every object is built before references are resolved, since an object may name one that
    // comes later in the file.
    engine::ObjectBuilder builder(world, faults_);
    for (const engine::DataNode& object : *objects) builder.Build(object);
    builder.ResolveReferences();
    for (CheckRule* rule : rules_)
      for (const engine::DataNode& object : *objects) rule->Objects(object, faults_);
  }

  void Template(const ContentFile& f) {
    // The cast holds because Find returns null for an asset that is not of the requested type.
    auto* made = static_cast<engine::Template*>(
        store_.Find(engine::Template::StaticType(), ContentPathOf(f.relative, "templates/"), faults_, At(f)));
    if (!made) return;
    engine::World world(Options());
    // The builder reports into a list of its own here, so that some lines can be left out before
    // the rest join the run's faults.
    Diagnostics own;
    engine::ObjectBuilder builder(world, own);
    builder.Build(made->description);
    const std::size_t built = own.Lines().size();
    builder.ResolveReferences();
    for (std::size_t i = 0; i < own.Lines().size(); ++i) {
      // The builder's words for a path that names nothing; see the note in check.h.
      const bool fromTop = i >= built && own.Lines()[i].find(": no object at \"/") != std::string::npos;
      if (!fromTop) faults_.Error({}, own.Lines()[i]);
    }
    for (CheckRule* rule : rules_) rule->Objects(made->description, faults_);
  }

  void Asset(const ContentFile& f) {
    const engine::Asset* asset =
        store_.Find(engine::Asset::StaticType(), ContentPathOf(f.relative, ""), faults_, At(f));
    if (!asset || rules_.empty()) return;
    Diagnostics again;  // the store has reported the file's faults already
    // The rules want the file's map, which the store does not keep, so the file is read a second
    // time. Without rules that read is skipped.
    const std::optional<engine::DataNode> file = ReadYamlFile(f.file, again);
    if (!file) return;
    for (CheckRule* rule : rules_) rule->Asset(*asset, *file, faults_);
  }

  void Finish() {
    for (CheckRule* rule : rules_) rule->Finish(faults_);
  }

  // Merges equal lines, as when a template's fault turns up again in the scenes that use it.
  Diagnostics Result() const {
    Diagnostics out;
    detail::AddUnique(faults_, out);
    return out;
  }

  Diagnostics& faults() { return faults_; }

 private:
  engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.types = &types_;
    options.assets = &store_;
    return options;
  }

  // The registry and the rules are referred to, not owned, so they must outlive the checker.
  const engine::TypeRegistry& types_;
  ContentStore store_;
  std::span<CheckRule* const> rules_;
  Diagnostics faults_;
};

// Checks the files the list gives, each of the folder, in that order.
template <class ListFiles>
Diagnostics CheckSome(const fs::path& folder, const engine::TypeRegistry& types, std::span<CheckRule* const> rules,
                      ListFiles listFiles) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    Diagnostics out;
    out.Error({}, folder.generic_string() + ": no content folder here");
    return out;
  }
  // Scratch worlds can take the place of the current one, so the caller's world is noted first and
  // made current again at the end. Null means there was none to restore.
  engine::World* caller = engine::World::HasCurrent() ? &engine::World::Current() : nullptr;
  Checker checker(folder, types, rules);
  // Listing writes into the checker's own faults, so a listing fault comes ahead of those of the
  // files.
  for (const ContentFile& f : listFiles(checker.faults())) {
    // The slash is part of the test: "scenes/town.yaml" is a scene, while "scenes_old/town.yaml"
    // is treated as an asset.
    if (f.relative.starts_with("scenes/")) checker.Scene(f);
    else if (f.relative.starts_with("templates/")) checker.Template(f);
    else checker.Asset(f);
  }
  checker.Finish();
  if (caller) caller->MakeCurrent();
  return checker.Result();
}

}  // namespace

engine::Diagnostics CheckContent(const fs::path& folder, const engine::TypeRegistry& types,
                                 std::span<CheckRule* const> rules) {
  return CheckSome(folder, types, rules, [&](Diagnostics& faults) { return YamlFiles(folder, faults); });
}

engine::Diagnostics CheckContentFiles(const fs::path& folder, std::span<const std::string> files,
                                      const engine::TypeRegistry& types, std::span<CheckRule* const> rules) {
  return CheckSome(folder, types, rules, [&](Diagnostics&) {
    std::vector<ContentFile> listed;
    // Names are taken as given, with no sorting and no look at the disk; an asset that does not
    // exist becomes a fault when the store looks for it.
    for (const std::string& relative : files) listed.push_back({folder / relative, relative});
    return listed;
  });
}

}  // namespace content
