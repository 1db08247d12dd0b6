#pragma once
// Keys, mouse and fingers as the game reads them: held, pressed this frame, released this
// frame, and the legacy axes "Horizontal", "Vertical", "Mouse X" and "Mouse Y".
//
// The host queues plain events (Queue) as they come; at the start of each frame the input
// applies them in order. A press and a release within one frame are both seen that frame
// (pressed and released true, held false). Losing focus releases every key, button and finger.

#include <array>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/world.h"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 position{0};       // pixels, origin top left
  Vec2 startPosition{0};  // where it went down
  Vec2 delta{0};          // moved since last frame, pixels
  bool began = false;     // went down this frame
  bool ended = false;     // went up this frame; the touch is gone next frame
};

// A layer drawn over the game that may take a press for itself (the immediate-mode interface).
// A press it takes, with that pointer's later moves and its release, reaches neither the keys
// nor the touches, so the game below never hears of it. Only the left mouse button and fingers
// are offered; the mouse's own movement always reaches the game too.
class PointerClaimer {
 public:
  static constexpr int kMouse = -1;  // the pointer id of the mouse; fingers keep their own ids
  virtual ~PointerClaimer() = default;
  virtual bool ClaimPress(int pointer, Vec2 at) = 0;
  virtual void ClaimedMove(int pointer, Vec2 at) = 0;
  // cancelled: taken away (focus lost) rather than let go.
  virtual void ClaimedRelease(int pointer, Vec2 at, bool cancelled) = 0;
  virtual void MouseMoved(Vec2 /*at*/) {}
};

class Input : public WorldService {
 public:
  // The world's input, added on first use.
  static Input& Of(World& world);

  void Queue(const InputEvent& event) { queued_.push_back(event); }
  void Queue(const std::vector<InputEvent>& events) { queued_.insert(queued_.end(), events.begin(), events.end()); }

  bool GetKey(KeyCode key) const { return At(held_, key); }
  bool GetKeyDown(KeyCode key) const { return At(pressed_, key); }
  bool GetKeyUp(KeyCode key) const { return At(released_, key); }
  bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
  bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
  bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }
  bool anyKey() const;
  bool anyKeyDown() const;

  Vec2 mousePosition() const { return mousePosition_; }
  Vec2 mouseDelta() const { return mouseDelta_; }    // pixels this frame, y down
  Vec2 mouseScroll() const { return mouseScroll_; }  // notches this frame

  // Fingers down this frame, plus those lifted this frame, in the order they went down.
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int id) const;

  // "Horizontal", "Vertical": the arrows and WASD, easing towards the keys' value at
  // axisSensitivity a second and back to 0 at axisGravity, snapping through 0 on reversal.
  // "Mouse X", "Mouse Y": mouse movement this frame times mouseAxisScale, y up.
  // An unknown name gives 0.
  float GetAxis(std::string_view name) const;
  // The same without easing: -1, 0 or 1 for the key axes.
  float GetAxisRaw(std::string_view name) const;

  float axisSensitivity = 3;    // units a second
  float axisGravity = 3;        // units a second
  float mouseAxisScale = 0.1f;  // axis units a pixel

  // Cursor lock, for mouse look: while true the host hides the pointer and holds it in the
  // window, and the mouse still reports its movement; the left button is then never offered to
  // the pointer claimer, as the hidden pointer points at nothing. Off by default.
  bool cursorLocked = false;

  // One claimer a world; nullptr for none. It must outlive its place here.
  void SetPointerClaimer(PointerClaimer* claimer) { claimer_ = claimer; }

  void FrameStart(World& world) override;

 private:
  static KeyCode MouseKey(int button);
  static bool At(const std::array<bool, kKeyCodeCount>& set, KeyCode key) { return set[static_cast<int>(key)]; }
  void Apply(const InputEvent& e);
  void ReleaseAll();
  float KeyAxis(KeyCode negative, KeyCode negative2, KeyCode positive, KeyCode positive2) const;
  static float Ease(float value, float target, float sensitivity, float gravity, float dt);

  std::vector<InputEvent> queued_;
  std::array<bool, kKeyCodeCount> held_{}, pressed_{}, released_{};
  Vec2 mousePosition_{0}, mouseDelta_{0}, mouseScroll_{0};
  std::vector<Touch> touches_;
  float horizontal_ = 0, vertical_ = 0;
  PointerClaimer* claimer_ = nullptr;
  std::vector<int> claimed_;  // pointers whose press the claimer took and that are still down
  bool Claimed(int pointer) const;
  // Whether the claimer takes this event; it has then been told.
  bool OfferToClaimer(const InputEvent& e);
};

}  // namespace engine
