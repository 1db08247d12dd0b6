#pragma once
// The real town as the benchmarks play it: content, world and input session, with or without
// a window to draw into, and the crowd brought up to a number of pedestrians by the town's own
// spawner before anything is timed.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/types/all_types.h"
#include "apps/types/play_session.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
// The game's headers forward-declare; the spawner's fields need these full types.
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "kits/save/data_folder.h"

namespace bench {

constexpr float kStep = 1.0f / 60.0f;  // the fixed frame, seconds
constexpr int kWidth = 1080, kHeight = 608;

// Sorted frame times in milliseconds: the middle one and the given percentile.
inline double Percentile(const std::vector<double>& sorted, int percent) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(percent) / 100)];
}

// The process's processor time so far, all threads: the driver's drawing threads as well as
// the caller's, which tells work from waiting on a busy machine. Milliseconds.
inline double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Town {
  // drawn: a window (off screen) and a renderer at this quality; the context must exist before
  // anything loads.
  Town(bool drawn, engine::graphics::QualityLevel quality = engine::graphics::QualityLevel::Medium) {
    // A new game every run: a data folder of its own, empty.
    char folder[] = "/tmp/korvani-bench-XXXXXX";
    if (mkdtemp(folder)) save::SetDataFolder(data = folder);
    if (drawn) {
      window = engine::host::Window::Open({.width = kWidth, .height = kHeight, .offscreen = true}, error);
      if (!window) return;
      renderer = std::make_unique<engine::render::Renderer>(quality);
    }
    store = std::make_unique<content::ContentStore>(content, apps::Types());
    world = std::make_unique<engine::World>(engine::WorldOptions{.types = &apps::Types(), .assets = store.get()});
    engine::Diagnostics faults;
    if (!content::LoadScene(*world, content / "scenes" / "town.yaml", faults) || faults.HasErrors()) {
      error = "the town does not load: " + faults.Text();
      return;
    }
    session = std::make_unique<apps::PlaySession>(*world, kWidth, kHeight);
    loop = session->Options();
  }
  ~Town() {
    if (world) world->Close();
    session.reset();
    world.reset();
    std::error_code ignored;
    if (!data.empty()) std::filesystem::remove_all(data, ignored);
  }
  bool ok() const { return session != nullptr; }

  void Draw() {
    renderer->DrawFrame(*world, loop.interface(), 0, 0, loop.worldInterface());
    renderer->Finish();
  }

  Korvani::PedestrianSpawnManager* crowd() const { return world->FindComponent<Korvani::PedestrianSpawnManager>(); }

  // Steps the world without drawing until the crowd holds `count` pedestrians, asking the
  // spawner for one more every frame (its own timer asks once a second), then lets them walk
  // for `settle` seconds. False if the crowd never got there within two minutes of game time.
  bool FillCrowd(int count, float settle) {
    Korvani::PedestrianSpawnManager* manager = crowd();
    if (!manager) return false;
    manager->MaxPedestrians(count);
    for (int i = 0; manager->currentSpawned < count; ++i) {
      if (i > 120 * 60) return false;
      world->Step(kStep);
      manager->RunSpawner();
    }
    for (int i = 0; i < static_cast<int>(settle / kStep); ++i) world->Step(kStep);
    return true;
  }

  const std::filesystem::path content = KORVANI_CONTENT_DIR;
  std::string error;
  std::filesystem::path data;  // the run's save folder, removed after
  std::unique_ptr<engine::host::Window> window;
  std::unique_ptr<engine::render::Renderer> renderer;
  std::unique_ptr<content::ContentStore> store;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<apps::PlaySession> session;
  engine::host::LoopOptions loop;
};

}  // namespace bench
