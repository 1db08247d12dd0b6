// Whole frames of the town: the world stepped, drawn at 1080 x 608 with the HUD and the signs,
// and timed until drawing has finished. The camera travels up the main street, turning a
// little, so that culling, shadows and occlusion all change.
//
// Each run loads the town, brings the crowd up to the town's own number of pedestrians (its
// spawner's maxSpawn) without drawing, lets it run two seconds drawn with the camera at the
// start, as it would while a player looks round, then times 600 frames (ten seconds of game).
// Time is the mean frame; median_ms is the middle frame, the figure a frame budget is held to,
// and p95_ms and p99_ms the slow ones. cpu_ms is the processor time of a frame, the driver's
// drawing threads included.

#include <chrono>
#include <cmath>

#include "bench_town.h"
#include "engine/graphics/components.h"
#include "game/settings/settings_manager.h"
#include "kits/character/orbit_camera.h"
#include "kits/sky/sky_manager.h"

namespace {

constexpr int kWarmFrames = 120;
constexpr int kTimedFrames = 600;

// The player's settings, as the settings panel would leave them; the game applies them half a
// second into the run, and they override the renderer's own quality.
enum class Preset { Default, Lowest, Highest };

void Choose(Korvani::SettingsManager& settings, Preset preset) {
  if (preset == Preset::Default) return;
  const int level = preset == Preset::Lowest ? 0 : 2;
  settings.quality = level;
  settings.renderDistance = level;
  settings.framerate = level;
  settings.resolution = level;
  settings.valShadow = level;
  settings.postProcessing = preset == Preset::Lowest ? 0 : 1;
}

// hour: the clock's hour to start at, or -1 for the town's own start (07:00).
void Frame(benchmark::State& state, engine::graphics::QualityLevel quality, Preset preset, int hour = -1) {
  bench::Town town(true, quality);
  if (!town.ok()) return state.SkipWithError(town.error.c_str());
  engine::World& world = *town.world;
  auto* settings = world.FindComponent<Korvani::SettingsManager>();
  if (!settings) return state.SkipWithError("the town has no settings");
  Choose(*settings, preset);
  auto* camera = world.FindComponent<engine::graphics::Camera>();
  if (!camera) return state.SkipWithError("the town has no camera");
  // The bench flies the camera itself; the orbit would bring it back to the player.
  for (auto* orbit : world.FindComponents<character::OrbitCamera>()) orbit->SetEnabled(false);
  if (auto* sky = world.FindComponent<sky::SkyManager>(); sky && hour >= 0) sky->SetTime(2024, 1, hour, 0, 0);
  const int people = town.crowd() ? town.crowd()->maxSpawn : 0;
  if (!town.FillCrowd(people, 0)) return state.SkipWithError("the crowd does not fill");

  // Up the main street's northbound lane at 8 m/s, from the home's end, at eye height.
  const engine::Vec3 start{1.5f, 3.1f, -72};
  auto frame = [&](int i) {
    const float t = static_cast<float>(std::max(i, 0)) * bench::kStep;
    camera->transform().SetPosition(start + engine::Vec3(0.6f * std::sin(t * 0.9f), 0, 8 * t));
    camera->transform().SetEulerAngles({7, 10 * std::sin(t * 0.5f), 0});
    world.Step(bench::kStep);
    town.Draw();
  };
  std::vector<double> times;
  double cpuMs = 0;  // processor time a timed frame, all threads
  long most = 0, casters = 0, redraws = 0, canvases = 0, drawn = 0, lamps = 0, crowd = 0;
  const engine::render::Renderer& renderer = *town.renderer;
  for (auto _ : state) {
    times.clear();
    for (int i = -kWarmFrames; i < 0; ++i) frame(i);
    double total = 0;
    const double cpuBefore = bench::ProcessCpuMs();
    for (int i = 0; i < kTimedFrames; ++i) {
      const auto begin = std::chrono::steady_clock::now();
      frame(i);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      times.push_back(seconds * 1000);
      total += seconds;
      most = std::max(most, renderer.stats().triangles);
      casters += renderer.stats().shadowCasters;
      redraws += renderer.stats().shadowRedraws;
      canvases += renderer.stats().canvases;
      drawn += renderer.stats().drawn;
      lamps += renderer.stats().lamps;
      crowd += town.crowd()->currentSpawned;
    }
    state.SetIterationTime(total / kTimedFrames);
    cpuMs = (bench::ProcessCpuMs() - cpuBefore) / kTimedFrames;
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = bench::Percentile(times, 50);
  state.counters["p95_ms"] = bench::Percentile(times, 95);
  state.counters["p99_ms"] = bench::Percentile(times, 99);
  state.counters["cpu_ms"] = cpuMs;
  state.counters["triangles"] = static_cast<double>(most);
  // Shadow casters drawn a frame: the moving ones, and the shares of a new settled map.
  const double frames = std::max<double>(static_cast<double>(times.size()), 1);
  state.counters["casters"] = static_cast<double>(casters) / frames;
  state.counters["redraws"] = static_cast<double>(redraws) / frames;    // new settled shadow maps
  state.counters["drawn"] = static_cast<double>(drawn) / frames;        // mesh renderers a frame
  state.counters["canvases"] = static_cast<double>(canvases) / frames;  // world canvases a frame
  state.counters["lamps"] = static_cast<double>(lamps) / frames;        // lit lamps in view a frame
  state.counters["pedestrians"] = static_cast<double>(crowd) / frames;  // in the town, seen or not
}

using engine::graphics::QualityLevel;
// The default settings: Medium, a 1024 shadow map with hard shadows, haze, occlusion and
// grading, 350 m of view, a picture 1080 wide.
BENCHMARK_CAPTURE(Frame, default, QualityLevel::Medium, Preset::Default)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The lowest settings: Low, no shadows, no occlusion or grading, 25 m of view, 720 wide.
BENCHMARK_CAPTURE(Frame, low, QualityLevel::Low, Preset::Lowest)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// For comparison, the highest: a 2048 map with soft shadows and four occlusion pairs.
BENCHMARK_CAPTURE(Frame, high, QualityLevel::High, Preset::Highest)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The default at 21:00: the moon's shadows and the street lamps' light.
BENCHMARK_CAPTURE(Frame, night, QualityLevel::Medium, Preset::Default, 21)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
