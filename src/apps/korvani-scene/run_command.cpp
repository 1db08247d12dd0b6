/*
 * Runs a scene in one of two modes, chosen by whether a length in seconds was given. Without one,
 * a visible window with sound is driven by the frame loop; with one, the world takes fixed steps
 * off screen and at most one picture is drawn at the end. Both share the setup order of data
 * folder, drawing, content store, world, scene and session, since each stage uses what came before
 * it.
 */
#include <cmath>
#include <cstdio>

#include "apps/korvani-scene/commands.h"
#include "apps/types/all_types.h"
#include "apps/types/play_session.h"
#include "engine/audio/audio_service.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/image_file.h"
#include "engine/host/frame_loop.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "kits/save/data_folder.h"

namespace tool {
namespace {

// Off screen the clock is fixed, so that a seed and a scene always give the same run.
constexpr float kFixedFrame = 1.0f / 60.0f;
// Prints the picture's path only once it has been written, so a path on standard output means the
// file is there.
bool TakeShot(const engine::render::Renderer& renderer, const std::filesystem::path& file) {
  const bool ok = engine::graphics::WritePng(renderer.ReadPicture(), file);
  if (ok) std::printf("%s\n", file.c_str());
  return ok;
}

}  // namespace

// "content/scenes/town.yaml" gives "content"; a scene in a folder of another name falls back to
// the built-in content folder. The path is made absolute first, so that a bare "town.yaml" given
// from inside scenes/ still has a parent folder to look at.
std::filesystem::path ContentFolderOf(const std::filesystem::path& sceneFile) {
  const std::filesystem::path folder = std::filesystem::absolute(sceneFile).parent_path();
  return folder.filename() == "scenes" ? folder.parent_path() : std::filesystem::path(KORVANI_CONTENT_DIR);
}

int Run(const RunOptions& options) {
  if (options.dataFolder) save::SetDataFolder(*options.dataFolder);
  engine::host::InstallStopSignals();

  // Drawing needs its context before anything is loaded; a plain timed run draws nothing.
  const bool windowed = !options.seconds;
  // Declared before the store and the world, so destroyed after them, and the renderer goes before
  // the window whose context it draws with.
  std::unique_ptr<engine::host::Window> window;
  std::unique_ptr<engine::render::Renderer> renderer;
  if (windowed || options.shot) {
    std::string error;
    window = engine::host::Window::Open({.title = "korvani-scene " + options.scene.filename().string(),
                                         .width = windowed ? 1280 : options.shotWidth,
                                         .height = windowed ? 720 : options.shotHeight,
                                         .offscreen = !windowed},
                                        error);
    if (!window) {
      std::fprintf(stderr, "korvani-scene: %s\n", error.c_str());
      return 1;
    }
    // Open can succeed with an off-screen window even though a visible one was asked for. That run
    // would have no length set and nobody to close it, so it ends here.
    if (windowed && window->offscreen()) {
      std::fprintf(stderr, "korvani-scene: no display to open a window on; add --seconds to run off screen\n");
      return 1;
    }
    renderer = std::make_unique<engine::render::Renderer>();
  }

  const std::filesystem::path contentFolder = ContentFolderOf(options.scene);
  content::ContentStore store(contentFolder, apps::Types());
  engine::World world({.seed = options.seed, .types = &apps::Types(), .assets = &store});
  world.SetSceneLoader(content::SceneLoaderFor(contentFolder));
  // Off screen the run is silent and fixed; in a window it is heard.
  if (windowed) world.AddService(audio::AudioService::Open());

  engine::Diagnostics faults;
  const bool loaded = content::LoadScene(world, options.scene, faults);
  // Faults are logged even when the scene loads. The run then goes on, but the error count at the
  // end still looks at them.
  for (const std::string& line : faults.Lines()) engine::log::Error("{}", line);
  if (!loaded) return 1;

  // A timed run without a picture has no window, yet the session needs a size for its interface;
  // it takes the shot size, 1080 by 608 by default.
  const int width = window ? window->width() : options.shotWidth;
  const int height = window ? window->height() : options.shotHeight;
  apps::PlaySession session(world, width, height);
  engine::host::LoopOptions loop = session.Options();
  if (renderer) renderer->ServeShots(world);  // photos that the scene takes as it runs
  bool shotOk = true;
  if (windowed) {
    engine::host::RunFrameLoop(world, *window, *renderer, loop);
    if (options.shot) shotOk = TakeShot(*renderer, *options.shot);
  } else {
    // Rounded because 1/60 is not exact in a float: 2 seconds must give 120 steps, and cutting off
    // the fraction could lose one. With 0 seconds nothing is stepped, but a requested picture is
    // still drawn.
    const auto frames = std::lround(*options.seconds / kFixedFrame);
    for (long i = 0; i < frames && !engine::host::StopRequested(); ++i) world.Step(kFixedFrame);
    // Only the last frame is drawn: the run goes as fast as the world can step.
    if (options.shot) {
      // Caught here so that the world is still closed below. shotOk stays true in this case; the
      // logged error is what makes the exit code 1.
      try {
        renderer->DrawFrame(world, loop.interface(), width, height, loop.worldInterface());
        shotOk = TakeShot(*renderer, *options.shot);
      } catch (const std::exception& e) {
        engine::log::Error("the picture could not be drawn: {}", e.what());
      }
    }
    world.Close();
  }
  // The conditional covers the whole test: either a logged error or a failed picture gives 1.
  return engine::log::ErrorCount() > 0 || !shotOk ? 1 : 0;
}

}  // namespace tool
