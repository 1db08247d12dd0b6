// Korvani: opens the town in a window and plays until it is closed.

#include <cstdio>

#include "apps/types/all_types.h"
#include "apps/types/play_session.h"
#include "engine/audio/audio_service.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/host/allocator.h"
#include "engine/host/frame_loop.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/device_info.h"
#include "kits/save/data_folder.h"

// The order matters: the window comes first because the renderer needs its context, and the save
// folder, services and device facts are in place before the scene loads.
int main() {
  engine::host::ReturnLargeBlocksToTheSystem();
  std::string error;
  auto window = engine::host::Window::Open({.title = "Korvani"}, error);
  // The comma expression prints the reason and then yields 1 as the exit code.
  if (!window) return std::fprintf(stderr, "korvani: %s\n", error.c_str()), 1;
  if (window->offscreen()) return std::fprintf(stderr, "korvani: no display; the game needs a screen to play on\n"), 1;
  const engine::host::DeviceFacts facts = window->Facts();
  engine::log::Info("{} with {}, {} processors, {} MB", facts.platform, facts.videoDriver, facts.processors,
                    facts.memoryMegabytes);
  // An empty name means no preference folder could be had; the save folder is then left as it was.
  if (std::string folder = engine::host::PreferenceFolder("Korvani", "Korvani"); !folder.empty())
    save::SetDataFolder(folder);

  // Destruction runs in reverse, so the world goes before the store it points to, and the renderer
  // before the window.
  engine::render::Renderer renderer;
  const std::filesystem::path content = KORVANI_CONTENT_DIR;
  content::ContentStore store(content, apps::Types());
  engine::World world({.seed = 1, .types = &apps::Types(), .assets = &store});
  world.SetSceneLoader(content::SceneLoaderFor(content));
  world.AddService(audio::AudioService::Open());               // silence, with one line in the log, without a device
  engine::DeviceInfo& device = engine::DeviceInfo::Of(world);  // for the debug line
  device.operatingSystem = facts.platform;
  // Android and iOS count as "Handheld"; whatever other platform name arrives becomes "Desktop".
  device.deviceType = facts.platform == "Android" || facts.platform == "iOS" ? "Handheld" : "Desktop";
  device.graphicsDeviceName = facts.videoDriver;
  device.processorType = fmt::format("{} processors", facts.processors);
  device.systemMemorySize = facts.memoryMegabytes;
  engine::Diagnostics faults;
  const bool loaded = content::LoadScene(world, content / "scenes" / "town.yaml", faults);
  // Faults are logged but do not stop the game by themselves; only a false result from LoadScene
  // does.
  for (const std::string& line : faults.Lines()) engine::log::Error("{}", line);
  if (!loaded) return 1;
  apps::PlaySession session(world, window->width(), window->height());
  // Holds control until play ends. The session is a named local, so it outlives the loop that uses
  // its options.
  engine::host::RunFrameLoop(world, *window, renderer, session.Options());
  return 0;
}
