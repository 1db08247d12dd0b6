#pragma once
// The scene author's tool: check content, list the script-node catalogue, run a scene.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tool {

int Check(const std::filesystem::path& contentFolder);
int Nodes(const std::string& className);

struct RunOptions {
  std::filesystem::path scene;
  std::optional<std::filesystem::path> dataFolder;
  std::uint64_t seed = 1;
  std::optional<double> seconds;
  std::optional<std::filesystem::path> shot;
  int shotWidth = 1080, shotHeight = 608;  // pixels of an off-screen run: a phone held sideways
};
int Run(const RunOptions& options);

// The content folder a scene file belongs to: the folder above its scenes/ folder.
std::filesystem::path ContentFolderOf(const std::filesystem::path& sceneFile);

}  // namespace tool
