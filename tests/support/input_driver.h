#pragma once
// Plays a world through keys, mouse and fingers only, as a player would: each call queues
// events for the next frame, Frames steps the world at 60 frames a second.

#include <cmath>

#include "engine/input/input.h"

namespace testinput {

class Driver {
 public:
  static constexpr float kFrame = 1.0f / 60;
  explicit Driver(engine::World& world) : world_(world), input_(engine::Input::Of(world)) {}

  void Press(engine::KeyCode key) { Key(engine::InputEventKind::KeyDown, key); }
  void Release(engine::KeyCode key) { Key(engine::InputEventKind::KeyUp, key); }
  // Down and up inside one frame.
  void Tap(engine::KeyCode key) { Press(key), Release(key); }
  // Holds a key for some seconds, then lets go on the next frame.
  void Hold(engine::KeyCode key, float seconds) {
    Press(key);
    Seconds(seconds);
    Release(key);
  }

  void MoveMouse(engine::Vec2 delta) {
    mouse_ += delta;
    input_.Queue({.kind = engine::InputEventKind::MouseMove, .position = mouse_, .delta = delta});
  }
  void FingerDown(int id, engine::Vec2 at) { Finger(engine::InputEventKind::FingerDown, id, at); }
  void FingerMove(int id, engine::Vec2 to) { Finger(engine::InputEventKind::FingerMove, id, to); }
  void FingerUp(int id, engine::Vec2 at) { Finger(engine::InputEventKind::FingerUp, id, at); }
  void LoseFocus() { input_.Queue({.kind = engine::InputEventKind::FocusLost}); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world_.Step(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  engine::Input& input() { return input_; }

 private:
  void Key(engine::InputEventKind kind, engine::KeyCode key) { input_.Queue({.kind = kind, .key = key}); }
  void Finger(engine::InputEventKind kind, int id, engine::Vec2 at) {
    input_.Queue({.kind = kind, .finger = id, .position = at});
  }

  engine::World& world_;
  engine::Input& input_;
  engine::Vec2 mouse_{0};
};

}  // namespace testinput
