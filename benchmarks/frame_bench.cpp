// A whole frame at the default settings: the look scene stepped and drawn at 1080 x 608 with
// the camera moving, hard shadows from a 1024 map, haze, ambient occlusion and grading, timed
// until drawing has finished.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "apps/types/all_types.h"
#include "apps/types/play_session.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/components.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace {

// Copies of the scene's renderers in rows behind it, until the view holds some number of
// triangles: the budget is counted in triangles.
void Crowd(engine::World& world, long copies) {
  std::vector<engine::graphics::MeshRenderer*> originals;
  for (auto* m : world.FindComponents<engine::graphics::MeshRenderer>())
    if (m->castShadows) originals.push_back(m);  // the town's pieces, not its ground, hills or sky
  for (long i = 0; i < copies; ++i) {
    const engine::Vec3 offset{static_cast<float>((i % 5) * 12 - 24), 0, static_cast<float>(12 + (i / 5) * 10)};
    for (auto* m : originals) {
      engine::SceneObject& o = world.CreateObject(m->object().name() + " copy");
      o.transform().SetPosition(m->transform().position() + offset);
      o.transform().SetRotation(m->transform().rotation());
      o.transform().SetLocalScale(m->transform().localScale());
      auto& copy = o.AddComponent<engine::graphics::MeshRenderer>();
      copy.model = m->model;
      copy.material = m->material;
    }
  }
}

void Frame(benchmark::State& state, engine::graphics::QualityLevel quality, long copies = 0) {
  std::string error;
  auto window = engine::host::Window::Open({.width = 1080, .height = 608, .offscreen = true}, error);
  if (!window) return state.SkipWithError(error.c_str());
  engine::render::Renderer renderer(quality);
  const std::filesystem::path content = KORVANI_CONTENT_DIR;
  content::ContentStore store(content, apps::Types());
  engine::World world({.types = &apps::Types(), .assets = &store});
  engine::Diagnostics faults;
  if (!content::LoadScene(world, content / "scenes" / "look.yaml", faults) || faults.HasErrors())
    return state.SkipWithError("the look scene does not load");
  Crowd(world, copies);
  auto* camera = world.FindComponent<engine::graphics::Camera>();
  auto* sun = world.FindComponent<engine::graphics::Light>();
  if (!camera || !sun) return state.SkipWithError("the look scene has no camera or sun");
  camera->targetWidth = 1080, camera->targetHeight = 608;
  sun->shadows = engine::graphics::LightShadows::Hard;
  const engine::Vec3 start = camera->transform().position();
  long frame = 0;
  for (auto _ : state) {
    // Along the road and back, turning a little: shadows, culling and occlusion all change.
    const float t = static_cast<float>(frame++) / 60.0f;
    camera->transform().SetPosition(start + engine::Vec3(6 * std::sin(t * 0.7f), 0.5f * std::sin(t), 0));
    camera->transform().SetEulerAngles({9, 24 + 10 * std::sin(t * 0.5f), 0});
    world.Step(1.0f / 60.0f);
    renderer.DrawFrame(world, nullptr, 0, 0);
    renderer.Finish();
  }
  state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
  state.counters["drawn"] = renderer.stats().drawn;
  world.Close();
}
using engine::graphics::QualityLevel;
BENCHMARK_CAPTURE(Frame, default, QualityLevel::Medium)->Unit(benchmark::kMillisecond)->UseRealTime();
// For comparison: Low has a 512 map and no post passes, High a 2048 map.
BENCHMARK_CAPTURE(Frame, low, QualityLevel::Low)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Frame, high, QualityLevel::High)->Unit(benchmark::kMillisecond)->UseRealTime();
// The look scene with 11 more stalls, palms and lamps behind it: some 30,000 triangles.
BENCHMARK_CAPTURE(Frame, crowded, QualityLevel::Medium, 11)->Unit(benchmark::kMillisecond)->UseRealTime();

// The town as the player first sees it: the start camera walking up the main street, shop
// signs and all, at the default quality.
void Town(benchmark::State& state) {
  std::string error;
  auto window = engine::host::Window::Open({.width = 1080, .height = 608, .offscreen = true}, error);
  if (!window) return state.SkipWithError(error.c_str());
  engine::render::Renderer renderer(engine::graphics::QualityLevel::Medium);
  const std::filesystem::path content = KORVANI_CONTENT_DIR;
  content::ContentStore store(content, apps::Types());
  engine::World world({.types = &apps::Types(), .assets = &store});
  engine::Diagnostics faults;
  if (!content::LoadScene(world, content / "scenes" / "town.yaml", faults) || faults.HasErrors())
    return state.SkipWithError("the town does not load");
  auto* camera = world.FindComponent<engine::graphics::Camera>();
  if (!camera) return state.SkipWithError("the town has no camera");
  apps::PlaySession session(world, 1080, 608);
  const engine::host::LoopOptions loop = session.Options();
  const engine::Vec3 start = camera->transform().position();
  long frame = 0, most = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame++ % 600) / 60.0f;
    camera->transform().SetPosition(start + engine::Vec3(0, 0, 8 * t));
    world.Step(1.0f / 60.0f);
    renderer.DrawFrame(world, loop.interface(), 0, 0, loop.worldInterface());
    renderer.Finish();
    most = std::max(most, renderer.stats().triangles);
  }
  state.counters["triangles"] = static_cast<double>(most);
  state.counters["drawn"] = renderer.stats().drawn;
  world.Close();
}
BENCHMARK(Town)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
