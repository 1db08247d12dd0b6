#pragma once
// What the window hears, as plain records: the seam between SDL and the input folder. The
// host translates SDL's events into these (sdl_events.cpp) and hands each to whoever listens;
// nothing here keeps input state.

#include <cstdint>
#include <string>

namespace engine::host {

enum class EventKind {
  Quit,     // the window was closed
  Resized,  // x, y: the drawable's new pixels
  KeyDown,
  KeyUp,
  PointerDown,  // a mouse button or a finger
  PointerUp,
  PointerMove,
  Wheel,        // x, y: steps, positive right and away from the user
  Text,         // text: what the keyboard typed, as UTF-8, after the key that typed it
  FocusLost,    // the window no longer has the keyboard and mouse
  FocusGained,  // it has them again
};

struct HostEvent {
  EventKind kind = EventKind::Quit;
  std::string key;           // keys: a layout-free name ("W", "Space", "Left Shift", "Escape")
  std::string text;          // text: UTF-8
  bool repeat = false;       // keys: an auto-repeat of a held key
  std::int64_t pointer = 0;  // pointers: 0 is the mouse, others are fingers by their id
  int button = 0;            // mouse: 1 left, 2 middle, 3 right
  float x = 0, y = 0;        // pointers: drawable pixels from the top left
  float dx = 0, dy = 0;      // moves: pixels since the last
};

}  // namespace engine::host
