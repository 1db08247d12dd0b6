#pragma once
// The windowed frame loop: events, a world step of the measured time, drawing, the swap, and
// a sleep to the target rate. It ends when the window is closed, on SIGINT or SIGTERM, or when
// the world is closed, and closes the world in good order (World::Close) before it returns.

#include <functional>
#include <span>

#include "engine/host/events.h"

namespace engine {
class World;
namespace graphics {
struct UiDrawList;
struct WorldUiDraw;
}  // namespace graphics
namespace render {
class Renderer;
}
}  // namespace engine

namespace engine::host {

class Window;

struct LoopOptions {
  double targetFps = 60;
  double seconds = 0;  // above 0: stop after this much real time
  // Every event, before the world's frame; the input folder joins here.
  std::function<void(const HostEvent&)> onEvent;
  // The interface to draw over the frame, or null.
  std::function<const graphics::UiDrawList*()> interface;
  // Whether the world wants the pointer locked for mouse look, asked after every step; null
  // leaves it free.
  std::function<bool()> cursorLocked;
  // The world canvases to draw among the meshes, or none.
  std::function<std::span<const graphics::WorldUiDraw>()> worldInterface;
};

// Returns how many frames ran.
long RunFrameLoop(World& world, Window& window, render::Renderer& renderer, const LoopOptions& options);

// SIGINT and SIGTERM end the loop instead of the process. Installed by RunFrameLoop; also for
// callers that step a world themselves.
void InstallStopSignals();
bool StopRequested();

}  // namespace engine::host
