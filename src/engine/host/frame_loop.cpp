/*
 * Runs a World from a Window's events and the steady clock, and has the Renderer draw it once a
 * pass. The signal handler only sets a flag, which is tested at the top of each pass, so a stop
 * takes effect between frames. The player's display settings are read after the step and the
 * drawing, so a new frame rate already shapes that same pass's sleep.
 */
#include "engine/host/frame_loop.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/graphics/display_settings.h"
#include "engine/host/frame_limiter.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine::host {
namespace {
// A signal handler may portably write little more than this type. Nothing sets it back to 0.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
// Seconds from an arbitrary start, so only differences mean anything; setting the system clock
// does not disturb them.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void InstallStopSignals() {
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
}

bool StopRequested() { return stopRequested != 0; }

long RunFrameLoop(World& world, Window& window, render::Renderer& renderer, const LoopOptions& options) {
  InstallStopSignals();
  renderer.ServeShots(world);
  FrameLimiter limiter(options.targetFps);
  double target = options.targetFps;
  bool keepScreenOn = false;
  std::vector<HostEvent> events;
  const double start = Now();
  double last = start;
  long frames = 0;
  bool quit = false;
  while (!quit && !StopRequested() && !world.closed()) {
    events.clear();
    window.PollEvents(events);
    for (const HostEvent& e : events) {
      if (e.kind == EventKind::Quit) quit = true;
      if (options.onEvent) options.onEvent(e);
    }
    // The rest of the batch has still gone to onEvent, but the world takes no further step.
    if (quit) break;
    const double now = Now();
    world.Step(static_cast<float>(now - last));  // the world clamps a long stall itself
    last = now;
    if (options.cursorLocked) window.SetCursorLocked(options.cursorLocked());
    try {
      renderer.DrawFrame(world, options.interface ? options.interface() : nullptr, window.width(), window.height(),
                         options.worldInterface ? options.worldInterface() : std::span<const graphics::WorldUiDraw>{});
    } catch (const std::exception& e) {
      // A frame that cannot be drawn is lost; the game goes on.
      log::Error("a frame could not be drawn: {}", e.what());
    }
    window.Present();
    ++frames;
    // The player's choices, as the world left them this frame.
    const graphics::DisplaySettings& display = graphics::DisplaySettings::Of(world);
    // A setting of 0 or below falls back to the option: with 60 there, a setting of 30 calls
    // SetTarget(30) once, and 0 later brings back 60.
    if (const double wanted = display.targetFps > 0 ? display.targetFps : options.targetFps; wanted != target)
      limiter.SetTarget(target = wanted);
    if (display.keepScreenOn != keepScreenOn) window.KeepScreenOn(keepScreenOn = display.keepScreenOn);
    if (options.seconds > 0 && Now() - start >= options.seconds) break;
    // The clock is read again because drawing and the swap took time: on the grid at 60 a second,
    // 10 ms of work leaves about 6.7 ms.
    const double sleep = limiter.SleepBefore(Now());
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
  }
  window.SetCursorLocked(false);
  const double elapsed = Now() - start;
  if (elapsed > 0) log::Info("{} frames in {:.1f} s, {:.1f} a second", frames, elapsed, frames / elapsed);
  world.Close();
  return frames;
}

}  // namespace engine::host
