#pragma once
// The layer the game reads its controls through: the keyboard and mouse, and the on-screen
// buttons, joysticks and pads on top. A button's name equals a key's name ("E", "Mouse0"), so
// one test answers for both; "jump" and "run" also answer for Space and LeftShift. Axes by name
// sum what the on-screen controls feed them, or fall back to the keyboard and mouse axes.
//
// Pointers are fingers (their ids) and the left mouse button (id kMousePointer), in window
// pixels with the origin at the top left. Each frame, after the input, a pointer that goes
// down is given to the topmost enabled area under it, which keeps it until it goes up.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace touch {

using engine::Vec2;

inline constexpr int kMousePointer = -1;

struct Pointer {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};                  // pixels since last frame
  bool down = false, up = false;  // this frame
};

class PointerArea;
class AxisSource;

class Controls : public engine::WorldService {
 public:
  static Controls& Of(engine::World& world);

  bool Held(std::string_view name) const;
  bool Pressed(std::string_view name) const;   // this frame
  bool Released(std::string_view name) const;  // this frame
  bool Held(engine::KeyCode key) const { return Held(engine::EnumName(key)); }
  bool Pressed(engine::KeyCode key) const { return Pressed(engine::EnumName(key)); }
  bool Released(engine::KeyCode key) const { return Released(engine::EnumName(key)); }
  // "Horizontal", "Vertical", "Touch X", "Touch Y", or any name a control feeds.
  float Axis(std::string_view name) const;

  // Window size in pixels, which the host keeps up to date; pads scale drags by it.
  Vec2 screenSize{1920, 1080};
  // 100 / (width + height): drag pixels to axis units.
  float resolutionFactor() const { return 100 / (screenSize.x + screenSize.y); }
  bool mouseAsPointer = true;

  const std::vector<Pointer>& pointers() const { return pointers_; }
  // The area that a held pointer went down on, or nullptr.
  PointerArea* CaptureOf(int pointer) const;
  engine::World& world() const { return *world_; }

  void FrameStart(engine::World& world) override;

  // Bookkeeping for the controls' components.
  void Add(PointerArea& area);
  void Remove(PointerArea& area);
  void Add(AxisSource& source);
  void Remove(AxisSource& source);
  // A button let go this frame, seen even when it was let go by being hidden.
  void NoteRelease(const std::string& name);

 private:
  explicit Controls(engine::World& world) : world_(&world), input_(&engine::Input::Of(world)) {}
  void GatherPointers();
  PointerArea* AreaAt(Vec2 position) const;

  engine::World* world_;
  engine::Input* input_;
  std::vector<Pointer> pointers_;
  std::vector<PointerArea*> areas_;
  std::vector<AxisSource*> sources_;
  struct Capture {
    int pointer;
    engine::Ref<PointerArea> area;
  };
  std::vector<Capture> captures_;
  std::vector<std::pair<std::string, std::uint64_t>> releases_;  // name, frame
};

}  // namespace touch
