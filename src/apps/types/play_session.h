#pragma once
// Joins a world to its window: the window's events reach the input and the interface, the
// interface lays out at the window's size, and its draw list goes over every frame.

#include <string_view>
#include <vector>

#include "engine/graphics/ui_draw.h"
#include "engine/host/frame_loop.h"
#include "engine/input/key_code.h"
#include "engine/scene/world.h"

namespace engine::ui {
class UiSystem;
}

namespace apps {

class PlaySession {
 public:
  PlaySession(engine::World& world, int windowWidth, int windowHeight);
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;
  engine::host::LoopOptions Options(double targetFps = 60);
  // What one window event becomes; public for tests, which play without a window.
  void Hear(const engine::host::HostEvent& event);

 private:
  void SetScreenSize(engine::Vec2 pixels);
  engine::World& world_;
  engine::ui::UiSystem& ui_;
  engine::graphics::UiDrawList drawList_;
  std::vector<engine::graphics::WorldUiDraw> worldDraws_;
};

// The key of a window key name ("W", "1", "Left Shift", "Up"); None for keys the game has not.
engine::KeyCode KeyFromWindowName(std::string_view name);

}  // namespace apps
