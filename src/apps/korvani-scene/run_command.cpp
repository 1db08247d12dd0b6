#include <csignal>
#include <cstdio>

#include "apps/korvani-scene/commands.h"
#include "apps/korvani-scene/types.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "kits/save/data_folder.h"

namespace tool {
namespace {

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// Off screen the clock is fixed, so that a seed and a scene always give the same run.
constexpr float kFixedFrame = 1.0f / 60.0f;

}  // namespace

std::filesystem::path ContentFolderOf(const std::filesystem::path& sceneFile) {
  const std::filesystem::path folder = std::filesystem::absolute(sceneFile).parent_path();
  return folder.filename() == "scenes" ? folder.parent_path() : std::filesystem::path(KORVANI_CONTENT_DIR);
}

int Run(const RunOptions& options) {
  if (!options.seconds) {
    std::fprintf(stderr, "korvani-scene: this build cannot open a window yet; add --seconds to run off screen\n");
    return 2;
  }
  if (options.shot) {
    std::fprintf(stderr, "korvani-scene: this build draws nothing yet, so it cannot take %s\n", options.shot->c_str());
    return 2;
  }
  if (options.dataFolder) save::SetDataFolder(*options.dataFolder);
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  const std::filesystem::path contentFolder = ContentFolderOf(options.scene);
  content::ContentStore store(contentFolder, Types());
  engine::World world({.seed = options.seed, .types = &Types(), .assets = &store});
  world.SetSceneLoader(content::SceneLoaderFor(contentFolder));

  engine::Diagnostics faults;
  const bool loaded = content::LoadScene(world, options.scene, faults);
  for (const std::string& line : faults.Lines()) engine::log::Error("{}", line);
  if (!loaded) return 1;

  const auto frames = static_cast<long>(*options.seconds / kFixedFrame + 0.5);
  for (long i = 0; i < frames && !stopRequested; ++i) world.Step(kFixedFrame);
  world.Close();
  return engine::log::ErrorCount() > 0 ? 1 : 0;
}

}  // namespace tool
