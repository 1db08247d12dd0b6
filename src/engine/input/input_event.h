#pragma once
// What the host hands the input each frame, translated from the platform's own events.
// Positions are window pixels, origin at the top left, y growing downward.

#include <vector>

#include "engine/base/maths.h"
#include "engine/input/key_code.h"

namespace engine {

enum class InputEventKind { KeyDown, KeyUp, MouseMove, MouseWheel, FingerDown, FingerMove, FingerUp, FocusLost };

struct InputEvent {
  InputEventKind kind = InputEventKind::KeyDown;
  KeyCode key = KeyCode::None;  // KeyDown, KeyUp; mouse buttons are keys too
  int finger = 0;               // Finger*: an id that stays the same while the finger is down
  Vec2 position{0};             // MouseMove, Finger*: where, in pixels
  Vec2 delta{0};                // MouseMove: pixels moved; MouseWheel: notches (y up)
};

}  // namespace engine
