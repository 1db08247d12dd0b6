// Frames of the town without drawing: the world stepped on the fixed frame, with the crowd at
// the number of pedestrians the case names. The spawner brings them up first, and they walk a
// few seconds before 600 frames (ten seconds of game) are timed, during which its own timer
// tops the crowd up as people leave. Time is the mean step; median_ms the middle one.
//
// pedestrians is the mean crowd over the timed frames, and walked the share of those there
// at the start that moved at least a metre by the end, so that a crowd frozen or held still
// would show.

#include <chrono>

#include "bench_town.h"

namespace {

constexpr int kTimedFrames = 600;
constexpr float kSettle = 3;  // seconds of walking before the timing

void Simulate(benchmark::State& state) {
  const int people = static_cast<int>(state.range(0));
  bench::Town town(false);
  if (!town.ok()) return state.SkipWithError(town.error.c_str());
  if (!town.FillCrowd(people, kSettle)) return state.SkipWithError("the crowd does not fill");
  Korvani::PedestrianSpawnManager& crowd = *town.crowd();

  std::vector<double> times;
  double cpuMs = 0;  // processor time a timed frame, all threads
  long live = 0;
  double walked = 0;
  for (auto _ : state) {
    times.clear();
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Vec3>> before;
    for (auto& ped : crowd.pedestriansData)
      if (ped) before.emplace_back(ped, ped->transform().position());
    double total = 0;
    const double cpuBefore = bench::ProcessCpuMs();
    for (int i = 0; i < kTimedFrames; ++i) {
      const auto begin = std::chrono::steady_clock::now();
      town.world->Step(bench::kStep);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      times.push_back(seconds * 1000);
      total += seconds;
      live += crowd.currentSpawned;
    }
    state.SetIterationTime(total / kTimedFrames);
    cpuMs = (bench::ProcessCpuMs() - cpuBefore) / kTimedFrames;
    int moved = 0, stayed = 0;
    for (auto& [ped, at] : before) {
      if (!ped || !ped->activeInHierarchy()) continue;  // gone back to the pool meanwhile
      ++stayed;
      if (glm::distance(ped->transform().position(), at) >= 1) ++moved;
    }
    walked = stayed ? static_cast<double>(moved) / stayed : 0;
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = bench::Percentile(times, 50);
  state.counters["p99_ms"] = bench::Percentile(times, 99);
  state.counters["cpu_ms"] = cpuMs;
  state.counters["pedestrians"] = static_cast<double>(live) / std::max<double>(static_cast<double>(times.size()), 1);
  state.counters["walked"] = walked;
}

BENCHMARK(Simulate)->Arg(40)->Arg(400)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
