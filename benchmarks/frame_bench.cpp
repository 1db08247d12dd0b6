// Whole frames of the town: the world stepped, drawn at 1080 x 608 with the HUD and the signs,
// and timed until drawing has finished. The camera travels up the main street, turning a
// little, so that culling, shadows and occlusion all change.
//
// Each run loads the town and lets it run two seconds with the camera at the start, as it
// would while a player looks round, then times 600 frames (ten seconds of game). Time is the
// mean frame; median_ms is the middle frame, the figure a frame budget is held to.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "apps/types/all_types.h"
#include "apps/types/play_session.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/components.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "kits/character/orbit_camera.h"

namespace {

constexpr int kWarmFrames = 120;
constexpr int kTimedFrames = 600;
constexpr float kStep = 1.0f / 60.0f;

void Frame(benchmark::State& state, engine::graphics::QualityLevel quality) {
  std::string error;
  auto window = engine::host::Window::Open({.width = 1080, .height = 608, .offscreen = true}, error);
  if (!window) return state.SkipWithError(error.c_str());
  engine::render::Renderer renderer(quality);
  const std::filesystem::path content = KORVANI_CONTENT_DIR;
  content::ContentStore store(content, apps::Types());
  engine::World world({.types = &apps::Types(), .assets = &store});
  engine::Diagnostics faults;
  if (!content::LoadScene(world, content / "scenes" / "town.yaml", faults) || faults.HasErrors())
    return state.SkipWithError("the town does not load");
  auto* camera = world.FindComponent<engine::graphics::Camera>();
  if (!camera) return state.SkipWithError("the town has no camera");
  // The bench flies the camera itself; the orbit would bring it back to the player.
  for (auto* orbit : world.FindComponents<character::OrbitCamera>()) orbit->SetEnabled(false);
  apps::PlaySession session(world, 1080, 608);
  const engine::host::LoopOptions loop = session.Options();

  // Up the main street's northbound lane at 8 m/s, from the home's end, at eye height.
  const engine::Vec3 start{1.5f, 3.1f, -72};
  auto frame = [&](int i) {
    const float t = static_cast<float>(std::max(i, 0)) * kStep;
    camera->transform().SetPosition(start + engine::Vec3(0.6f * std::sin(t * 0.9f), 0, 8 * t));
    camera->transform().SetEulerAngles({7, 10 * std::sin(t * 0.5f), 0});
    world.Step(kStep);
    renderer.DrawFrame(world, loop.interface(), 0, 0, loop.worldInterface());
    renderer.Finish();
  };
  std::vector<double> times;
  long most = 0, casters = 0, canvases = 0, drawn = 0;
  for (auto _ : state) {
    times.clear();
    for (int i = -kWarmFrames; i < 0; ++i) frame(i);
    double total = 0;
    for (int i = 0; i < kTimedFrames; ++i) {
      const auto begin = std::chrono::steady_clock::now();
      frame(i);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      times.push_back(seconds * 1000);
      total += seconds;
      most = std::max(most, renderer.stats().triangles);
      casters += renderer.stats().shadowCasters;
      canvases += renderer.stats().canvases;
      drawn += renderer.stats().drawn;
    }
    state.SetIterationTime(total / kTimedFrames);
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p95_ms"] = times[times.size() * 95 / 100];
  }
  state.counters["triangles"] = static_cast<double>(most);
  // Shadow casters drawn a frame: the moving ones, and all of them when the map is redrawn.
  const double frames = std::max<double>(static_cast<double>(times.size()), 1);
  state.counters["casters"] = static_cast<double>(casters) / frames;
  state.counters["drawn"] = static_cast<double>(drawn) / frames;        // mesh renderers a frame
  state.counters["canvases"] = static_cast<double>(canvases) / frames;  // world canvases a frame
  world.Close();
}

using engine::graphics::QualityLevel;
// The default: Medium, a 1024 shadow map with hard shadows, haze, occlusion and grading.
BENCHMARK_CAPTURE(Frame, default, QualityLevel::Medium)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// For comparison: Low has a 512 map and no post passes, High a 2048 map and soft shadows.
BENCHMARK_CAPTURE(Frame, low, QualityLevel::Low)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, high, QualityLevel::High)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
