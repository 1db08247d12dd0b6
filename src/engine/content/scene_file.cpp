/*
 * Turns a scene file into live objects: the file is parsed, each entry of its list is expanded
 * with its templates, and the results are built, linked and awakened in the world. A process-wide
 * seed, when set, reorders the expanded descriptions between reading and building. Faults gather
 * in a local Diagnostics and are passed on without repeats, even when the read fails.
 */
#include "engine/content/scene_file.h"

#include <algorithm>
#include <random>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/expand.h"
#include "engine/content/yaml_reader.h"

namespace content {

using engine::DataNode;
using engine::Diagnostics;

namespace {

std::optional<std::uint64_t>& ShuffleSeed() {
  static std::optional<std::uint64_t> seed;
  return seed;
}

// The generator's own draws, not std::shuffle's, so that a seed orders a scene the same way
// with any standard library.
template <typename T>
void Shuffle(std::vector<T>& items, std::mt19937_64& random) {
  // Slot i - 1 swaps with a slot from 0 to i - 1, itself included. Three items take two draws (i =
  // 3, then 2); none or one takes no draw.
  for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random() % i]);
}

// One generator runs through the whole scene, so each child list's order depends on the draws
// before it. Grandchildren keep their written order.
void ShuffleObjects(std::vector<DataNode>& objects, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  Shuffle(objects, random);
  for (DataNode& object : objects) {
    DataNode* children = object.IsMap() ? object.Find("children") : nullptr;
    if (!children || !children->IsSequence()) continue;
    std::vector<DataNode> items = children->items();
    Shuffle(items, random);
    // The new sequence keeps the old one's position, so faults can still point at the line of the
    // list.
    DataNode shuffled = DataNode::Sequence(children->pos());
    for (DataNode& item : items) shuffled.Append(std::move(item));
    *children = std::move(shuffled);
  }
}

}  // namespace

void ShuffleSceneOrder(std::optional<std::uint64_t> seed) { ShuffleSeed() = seed; }

namespace detail {

std::optional<std::vector<DataNode>> ReadScene(const std::filesystem::path& file, engine::AssetStore* store,
                                               Diagnostics& diagnostics) {
  std::optional<DataNode> tree = ReadYamlFile(file, diagnostics);
  if (!tree) return std::nullopt;
  if (!tree->IsMap()) {
    diagnostics.Error(tree->pos(), "a scene is a map with \"objects:\", a list of objects");
    return std::nullopt;
  }
  std::vector<DataNode> objects;
  for (auto& [key, value] : tree->entries()) {
    if (key != "objects") {
      diagnostics.Error(value.pos(), "a scene has only \"objects:\", not \"" + key + "\"");
    } else if (!value.IsNull() && !value.IsSequence()) {
      diagnostics.Error(value.pos(), "objects are a list");
    } else {
      // An `objects:` with nothing after it is Null and has no items, so it gives an empty scene
      // rather than a fault.
      for (const DataNode& object : value.items()) objects.push_back(ExpandDescription(object, store, diagnostics));
    }
  }
  return objects;
}

void AddUnique(const Diagnostics& from, Diagnostics& to) {
  std::unordered_set<std::string> seen;
  for (const std::string& line : from.Lines())
    if (seen.insert(line).second) to.Error({}, line);
}

}  // namespace detail

bool LoadScene(engine::World& world, const std::filesystem::path& file, Diagnostics& diagnostics) {
  world.MakeCurrent();
  // A template used many times would repeat its own faults once per use.
  Diagnostics faults;
  std::optional<std::vector<DataNode>> objects = detail::ReadScene(file, world.assets(), faults);
  if (objects) {
    // Shuffling comes after expansion, so children that a template brought in are shuffled too.
    if (ShuffleSeed()) ShuffleObjects(*objects, *ShuffleSeed());
    world.SetSceneName(file.stem().string());
    engine::ObjectBuilder builder(world, faults);
    for (const DataNode& object : *objects) builder.Build(object);
    // This waits until every object is built, so that an object may refer to one further down the
    // list.
    builder.ResolveReferences();
    builder.Awaken();
  }
  detail::AddUnique(faults, diagnostics);
  return objects.has_value();
}

engine::World::SceneLoader SceneLoaderFor(std::filesystem::path folder) {
  return [folder = std::move(folder)](engine::World& world, const std::string& scene) {
    Diagnostics diagnostics;
    bool loaded = false;
    // The name is checked before it becomes part of a path; a refused one leaves loaded false and
    // reads no file.
    if (!IsContentPath(scene)) diagnostics.Error({}, "\"" + scene + "\" is not a scene name, as town");
    else loaded = LoadScene(world, folder / "scenes" / (scene + ".yaml"), diagnostics);
    for (const std::string& line : diagnostics.Lines()) engine::log::Error("{}", line);
    return loaded;
  };
}

}  // namespace content
