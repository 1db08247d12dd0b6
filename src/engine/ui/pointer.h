#pragma once
// Pointer input as the interface takes it, one event per change, in window pixels (origin top
// left, y down). A finger is a pointer with its own id; on a desktop the mouse is one too.
// Input hands a frame's events over in order; a pointer that only hovers sends Move.

#include <cstdint>

#include "engine/base/maths.h"

namespace engine::ui {

enum class PointerPhase : std::uint8_t { Move, Down, Up, Cancel, Scroll };

struct PointerInput {
  int id = 0;
  Vec2 position{0};  // window pixels
  PointerPhase phase = PointerPhase::Move;
  Vec2 scroll{0};  // Scroll: wheel steps, y positive away from the user
};

// What a handler is told, in the pixels of the window and in units of its own canvas.
struct PointerData {
  int id = 0;
  Vec2 position{0};        // window pixels
  Vec2 pressPosition{0};   // where it went down
  Vec2 delta{0};           // since the last event of this pointer, canvas units
  Vec2 canvasPosition{0};  // canvas units of the handler's canvas
  Vec2 scroll{0};
};

// Components that take pointer events derive from this as well as from Component. The Wants
// functions say which events a handler claims; an event goes to the nearest claiming handler
// at or above the element hit, except enter and exit, which reach every handler on the path.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool WantsPress() const { return false; }
  virtual bool WantsDrag() const { return false; }
  virtual bool WantsScroll() const { return false; }
  virtual void OnPointerEnter(const PointerData&) {}
  virtual void OnPointerExit(const PointerData&) {}
  virtual void OnPointerDown(const PointerData&) {}
  // `released` is false when the press was taken away: hidden, disabled, or a drag began.
  virtual void OnPointerUp(const PointerData&, bool /*released*/) {}
  virtual void OnPointerClick(const PointerData&) {}
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}
  virtual void OnScroll(const PointerData&) {}
};

}  // namespace engine::ui
