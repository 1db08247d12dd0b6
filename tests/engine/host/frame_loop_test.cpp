#include "engine/host/frame_loop.h"

#include <gtest/gtest.h>

#include "engine/graphics/display_settings.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine::host {
namespace {

struct Counter : Component {
  KORVANI_TYPE(Counter, Component)
  int updates = 0;
  bool* closed = nullptr;
  void OnUpdate() override { ++updates; }
  void OnDestroy() override { *closed = true; }
};

// The loop holds the target rate by sleeping, feeds the world real time, and closes it in good
// order when it ends.
TEST(FrameLoop, HoldsTheRateAndClosesTheWorld) {
  std::string error;
  auto window = Window::Open({.width = 32, .height = 32, .offscreen = true}, error);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->offscreen());
  render::Renderer renderer;
  World world;
  bool closed = false;
  Counter& counter = world.CreateObject("Counter").AddComponent<Counter>();
  counter.closed = &closed;
  const long frames = RunFrameLoop(world, *window, renderer, {.targetFps = 20, .seconds = 0.5});
  EXPECT_LE(frames, 12);  // 10 at 20 a second, and one to start the grid
  EXPECT_GE(frames, 3);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(world.closed());
}

// The rate the player chose, in the world, wins over the loop's own.
TEST(FrameLoop, HoldsTheWorldsChosenRate) {
  std::string error;
  auto window = Window::Open({.width = 32, .height = 32, .offscreen = true}, error);
  ASSERT_TRUE(window) << error;
  render::Renderer renderer;
  World world;
  graphics::DisplaySettings::Of(world).targetFps = 10;
  const long frames = RunFrameLoop(world, *window, renderer, {.targetFps = 200, .seconds = 0.5});
  EXPECT_LE(frames, 8);  // 5 at 10 a second, and the first frames before the choice is read
  EXPECT_GE(frames, 3);
}

}  // namespace
}  // namespace engine::host

namespace engine::host {
namespace {

// The loop asks the world for the cursor lock after every step and lets the pointer go when it
// ends; with no window on screen there is no pointer to lock, and asking is harmless.
TEST(FrameLoop, AsksForTheCursorLockEveryFrameAndReleasesItAtTheEnd) {
  std::string error;
  auto window = Window::Open({.width = 32, .height = 32, .offscreen = true}, error);
  ASSERT_TRUE(window) << error;
  render::Renderer renderer;
  World world;
  long asked = 0;
  LoopOptions options{.targetFps = 30, .seconds = 0.2};
  options.cursorLocked = [&] { return ++asked > 0; };
  const long frames = RunFrameLoop(world, *window, renderer, options);
  EXPECT_EQ(asked, frames);
  EXPECT_FALSE(window->cursorLocked());
  EXPECT_TRUE(window->focused());
}

}  // namespace
}  // namespace engine::host
