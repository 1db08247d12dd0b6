#pragma once
// What the player chose for the screen, a service of the world: the game writes it, the host
// and the renderer read it every frame. Being a service, it outlives a scene change, as the
// window does. Each field has a "not chosen" value that leaves the host's or
// the renderer's own choice alone, so tools and benchmarks that pick their own are not
// overridden by a world that never asked.

#include <memory>
#include <optional>

#include "engine/base/maths.h"
#include "engine/graphics/quality.h"
#include "engine/scene/world.h"

namespace engine::graphics {

// How far the sun's shadows go: none, hard ones only (soft lights drawn hard), or all that the
// quality level draws.
KORVANI_ENUM(ShadowLimit, None, HardOnly, All)

struct DisplaySettings : WorldService {
  std::optional<QualityLevel> quality;  // none: the renderer's own level
  int targetFps = 0;                    // frames a second the host holds to; 0: its own
  // The picture's size in pixels, scaled into the window; 0 follows the window. On a desktop
  // the window keeps its size, so a smaller picture is simply drawn with fewer pixels.
  int pictureWidth = 0, pictureHeight = 0;
  ShadowLimit shadows = ShadowLimit::All;
  bool keepScreenOn = false;  // the display does not sleep while the game runs
  // The window's drawable pixels as the host last told them, which are also the interface's
  // pixels; 0 before a host has said.
  Vec2 screenSize{0};

  // The world's, added on first use.
  static DisplaySettings& Of(World& world) {
    if (auto* settings = world.GetService<DisplaySettings>()) return *settings;
    return world.AddService(std::make_unique<DisplaySettings>());
  }
};

}  // namespace engine::graphics
