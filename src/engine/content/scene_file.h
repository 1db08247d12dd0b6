#pragma once
// Scene files. A scene is folder/scenes/NAME.yaml, a map with one key:
//
//   objects:
//     - name: Warung
//       template: buildings/warung
//       position: [12, 0, -30]
//
// Each entry is an object description (engine/scene/builder.h), expanded with its templates
// (expand.h). Templates and assets come from the world's asset store, normally a ContentStore.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace content {

// Loads the scene file into the world, which becomes the current one: expands every object,
// builds them all dormant, resolves references, then awakens them in order, and names the
// scene after the file. False when nothing could be built: a missing or broken file, or not a
// scene. Every fault goes to diagnostics, each once; a fault inside an object leaves the rest
// of the scene standing and still counts as loaded.
bool LoadScene(engine::World& world, const std::filesystem::path& file, engine::Diagnostics& diagnostics);

// A check that nothing hangs on the order in which a scene's objects are written: with a seed,
// every later LoadScene in the process shuffles the scene's top-level objects, and the children
// of each, before building them, the same way for the same seed; nullopt (the default) keeps the
// written order. Tests set it; the game never does.
void ShuffleSceneOrder(std::optional<std::uint64_t> seed);

// For World::SetSceneLoader: the scene "town" is folder/scenes/town.yaml. Faults are logged.
engine::World::SceneLoader SceneLoaderFor(std::filesystem::path folder);

namespace detail {
// The scene's object descriptions, expanded; nothing when the file is not a scene.
std::optional<std::vector<engine::DataNode>> ReadScene(const std::filesystem::path& file, engine::AssetStore* store,
                                                       engine::Diagnostics& diagnostics);
// Adds the lines of from to to, each once.
void AddUnique(const engine::Diagnostics& from, engine::Diagnostics& to);
}  // namespace detail

}  // namespace content
