// From nothing to the first frame of the town, as the game starts: each iteration starts this
// program afresh as a child process, which opens its window (off screen), the content store
// and the town, and draws and finishes the first frame, then tells its parent on a pipe. Time
// is from the spawn to that word, so it holds the program's own loading and the libraries'
// as well; the child's closing is not timed. The counters split the child's own share.

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "bench_town.h"
#include "engine/audio/audio_service.h"

extern char** environ;

namespace bench {

namespace {
using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}
}  // namespace

// The child's part; prints "window content scene frame" in milliseconds on `out`.
int StartTownOnce(int out) {
  const auto begin = Clock::now();
  std::string error;
  auto window = engine::host::Window::Open({.width = kWidth, .height = kHeight, .offscreen = true}, error);
  if (!window) return std::fprintf(stderr, "startup: %s\n", error.c_str()), 1;
  engine::render::Renderer renderer;
  const auto opened = Clock::now();
  const std::filesystem::path content = KORVANI_CONTENT_DIR;
  content::ContentStore store(content, apps::Types());
  engine::World world({.seed = 1, .types = &apps::Types(), .assets = &store});
  world.SetSceneLoader(content::SceneLoaderFor(content));
  world.AddService(audio::AudioService::Open());
  const auto stored = Clock::now();
  engine::Diagnostics faults;
  if (!content::LoadScene(world, content / "scenes" / "town.yaml", faults) || faults.HasErrors())
    return std::fprintf(stderr, "startup: the town does not load\n%s", faults.Text().c_str()), 1;
  apps::PlaySession session(world, kWidth, kHeight);
  const engine::host::LoopOptions loop = session.Options();
  const auto loaded = Clock::now();
  world.Step(kStep);
  renderer.DrawFrame(world, loop.interface(), 0, 0, loop.worldInterface());
  renderer.Finish();
  const auto drawn = Clock::now();
  const std::string line =
      fmt::format("{} {} {} {}\n", Ms(begin, opened), Ms(opened, stored), Ms(stored, loaded), Ms(loaded, drawn));
  if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
  close(out);
  world.Close();
  return 0;
}

namespace {

void Startup(benchmark::State& state) {
  std::array<double, 4> parts{};  // summed over the iterations
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In this order: the read end may itself be descriptor 3.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
    char program[] = "/proc/self/exe";
    char mode[] = "--start-town-once";
    char* argv[] = {program, mode, nullptr};
    pid_t child = 0;
    const auto begin = Clock::now();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
      close(pipeEnds[0]);
      return state.SkipWithError("the child does not start");
    }
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
      said.append(buffer, static_cast<std::size_t>(n));
      if (said.find('\n') != std::string::npos) break;
    }
    const auto end = Clock::now();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::istringstream in(said);
    std::array<double, 4> part{};
    if (!(in >> part[0] >> part[1] >> part[2] >> part[3])) return state.SkipWithError("the child drew no frame");
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i] += part[i];
    state.SetIterationTime(Ms(begin, end) / 1000);
  }
  const double n = std::max<double>(static_cast<double>(state.iterations()), 1);
  state.counters["window_ms"] = parts[0] / n;   // the window, its context and the renderer
  state.counters["content_ms"] = parts[1] / n;  // the content store, the world, the sound
  state.counters["scene_ms"] = parts[2] / n;    // the town loaded, with its navigation baked
  state.counters["frame_ms"] = parts[3] / n;    // the first step, drawn and finished
}

BENCHMARK(Startup)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // The child of the Startup case, which writes its word on descriptor 3.
  if (argc == 2 && std::strcmp(argv[1], "--start-town-once") == 0) return bench::StartTownOnce(3);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
