/*
 * Turns queued input events into the state the game reads for one frame. FrameStart drops the last
 * frame's presses, releases and movement, then sends each queued event through Apply, which offers
 * it to the pointer claimer before it touches keys, mouse or fingers. The key axes are eased last,
 * from the keys as they then stand. Events queued after FrameStart wait for the next one.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

KeyCode KeyFromName(std::string_view name) {
  KeyCode key = KeyCode::None;
  EnumFromName(name, key);
  return key;
}

Input& Input::Of(World& world) {
  if (auto* input = world.GetService<Input>()) return *input;
  return world.AddService(std::make_unique<Input>());
}

// Buttons count from 0 here, and the three mouse codes must follow one another in KeyCode. Any
// other number gives None, whose slot Apply never sets, so it reads as not pressed.
KeyCode Input::MouseKey(int button) {
  if (button < 0 || button > 2) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// Skips slot 0, which is KeyCode::None.
bool Input::anyKey() const { return std::find(held_.begin() + 1, held_.end(), true) != held_.end(); }
bool Input::anyKeyDown() const { return std::find(pressed_.begin() + 1, pressed_.end(), true) != pressed_.end(); }

// Also finds a touch that ended this frame. The pointer leads into touches_, so do not keep it
// past the next FrameStart.
const Touch* Input::FindTouch(int id) const {
  for (const Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void Input::FrameStart(World& world) {
  pressed_.fill(false);
  released_.fill(false);
  mouseDelta_ = Vec2(0);
  mouseScroll_ = Vec2(0);
  // Ended touches go only now, so the game had a whole frame to see them.
  std::erase_if(touches_, [](const Touch& t) { return t.ended; });
  for (Touch& t : touches_) t.began = false, t.delta = Vec2(0);

  std::vector<InputEvent> events;
  // Swapped out first, so an event queued while these are applied waits for the next frame instead
  // of upsetting the loop.
  events.swap(queued_);
  for (const InputEvent& e : events) Apply(e);

  const float dt = world.unscaledDeltaTime();
  // Comes after the events, so a key pressed this frame already moves its axis.
  horizontal_ = Ease(horizontal_, GetAxisRaw("Horizontal"), axisSensitivity, axisGravity, dt);
  vertical_ = Ease(vertical_, GetAxisRaw("Vertical"), axisSensitivity, axisGravity, dt);
}

bool Input::Claimed(int pointer) const {
  return std::find(claimed_.begin(), claimed_.end(), pointer) != claimed_.end();
}

// True keeps the event from the game. The press decides: a pointer whose press is taken enters
// claimed_, and its moves and release then follow it to the claimer, while one whose press is
// refused stays with the game until it is let go.
bool Input::OfferToClaimer(const InputEvent& e) {
  if (!claimer_) return false;
  const bool mouseButton = e.key == KeyCode::Mouse0;
  switch (e.kind) {
    case InputEventKind::KeyDown:
      // A locked pointer is hidden and points at nothing: its presses are the game's.
      if (!mouseButton || cursorLocked || held_[static_cast<int>(KeyCode::Mouse0)] || Claimed(PointerClaimer::kMouse))
        break;
      if (!claimer_->ClaimPress(PointerClaimer::kMouse, mousePosition_)) return false;
      claimed_.push_back(PointerClaimer::kMouse);
      return true;
    case InputEventKind::KeyUp:
      if (!mouseButton || !Claimed(PointerClaimer::kMouse)) break;
      std::erase(claimed_, PointerClaimer::kMouse);
      claimer_->ClaimedRelease(PointerClaimer::kMouse, mousePosition_, false);
      return true;
    case InputEventKind::MouseMove:
      claimer_->MouseMoved(e.position);
      if (Claimed(PointerClaimer::kMouse)) claimer_->ClaimedMove(PointerClaimer::kMouse, e.position);
      break;  // the game still sees the mouse move
    case InputEventKind::FingerDown:
      if (Claimed(e.finger)) return true;  // a repeated down
      // A finger the game already holds is not offered again halfway through its touch.
      if (const Touch* t = FindTouch(e.finger); t && !t->ended) break;
      if (!claimer_->ClaimPress(e.finger, e.position)) return false;
      claimed_.push_back(e.finger);
      return true;
    case InputEventKind::FingerMove:
      if (!Claimed(e.finger)) break;
      claimer_->ClaimedMove(e.finger, e.position);
      return true;
    case InputEventKind::FingerUp:
      if (!Claimed(e.finger)) break;
      std::erase(claimed_, e.finger);
      claimer_->ClaimedRelease(e.finger, e.position, false);
      return true;
    case InputEventKind::FocusLost: {
      // Taken out of the member first, so the list is already empty while the claimer is being
      // told.
      const std::vector<int> held = std::move(claimed_);
      claimed_.clear();
      for (int pointer : held) claimer_->ClaimedRelease(pointer, mousePosition_, true);
      break;  // and the game's keys go too
    }
    case InputEventKind::MouseWheel: break;
  }
  return false;
}

void Input::Apply(const InputEvent& e) {
  if (OfferToClaimer(e)) return;
  const int k = static_cast<int>(e.key);
  switch (e.kind) {
    case InputEventKind::KeyDown:
      // Only the change from up to down counts as a press, so an auto-repeat does not set pressed_
      // again. Codes outside the array, and None, are dropped.
      if (k > 0 && k < kKeyCodeCount && !held_[k]) held_[k] = pressed_[k] = true;
      break;
    case InputEventKind::KeyUp:
      // A release with no held press is ignored, such as the real key up that follows ReleaseAll.
      if (k > 0 && k < kKeyCodeCount && held_[k]) held_[k] = false, released_[k] = true;
      break;
    case InputEventKind::MouseMove:
      mousePosition_ = e.position;
      mouseDelta_ += e.delta;
      break;
    case InputEventKind::MouseWheel: mouseScroll_ += e.delta; break;
    case InputEventKind::FingerDown: {
      if (const Touch* old = FindTouch(e.finger); old && !old->ended) break;  // a repeated down
      // A finger lifted and put down again within one frame replaces its ended entry, so an id
      // appears once in the list.
      std::erase_if(touches_, [&](const Touch& t) { return t.id == e.finger; });
      touches_.push_back({e.finger, e.position, e.position, Vec2(0), true, false});
      break;
    }
    case InputEventKind::FingerMove:
    case InputEventKind::FingerUp:
      for (Touch& t : touches_) {
        if (t.id != e.finger || t.ended) continue;
        // Adds up over the frame: moves from x 100 to 104 to 110 leave a delta of 10. A lift
        // counts its last stretch too.
        t.delta += e.position - t.position;
        t.position = e.position;
        t.ended = e.kind == InputEventKind::FingerUp;
      }
      break;
    case InputEventKind::FocusLost: ReleaseAll(); break;
  }
}

// Marks keys as released and touches as ended rather than just clearing them, so the game sees
// them let go. The axes drop to 0 at once, without easing.
void Input::ReleaseAll() {
  for (int k = 1; k < kKeyCodeCount; ++k)
    if (held_[k]) held_[k] = false, released_[k] = true;
  for (Touch& t : touches_) t.ended = true;
  horizontal_ = vertical_ = 0;
}

// Opposite keys cancel to 0, and holding both keys of one side still gives 1, not 2.
float Input::KeyAxis(KeyCode negative, KeyCode negative2, KeyCode positive, KeyCode positive2) const {
  float v = 0;
  if (GetKey(positive) || GetKey(positive2)) v += 1;
  if (GetKey(negative) || GetKey(negative2)) v -= 1;
  return v;
}

// With sensitivity 3 and frames of 0.02 s, a held key adds 0.06 a frame, so the axis goes from 0
// to 1 in 17 frames, the last one clamped.
float Input::Ease(float value, float target, float sensitivity, float gravity, float dt) {
  if (target == 0) {
    const float step = gravity * dt;
    // Within one step of 0 it lands there exactly; stepping on would make it swing about 0.
    return std::abs(value) <= step ? 0 : value - std::copysign(step, value);
  }
  if (value * target < 0) value = 0;  // reversing snaps through 0
  return std::clamp(value + target * sensitivity * dt, -1.0f, 1.0f);
}

float Input::GetAxisRaw(std::string_view name) const {
  if (name == "Horizontal") return KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
  if (name == "Vertical") return KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
  if (name == "Mouse X") return mouseDelta_.x * mouseAxisScale;
  // Negated because pixels run downwards: 20 pixels up is a delta of -20, which at a scale of 0.1
  // gives 2.
  if (name == "Mouse Y") return -mouseDelta_.y * mouseAxisScale;
  if (name == "Mouse ScrollWheel") return mouseScroll_.y;
  return 0;
}

// The eased values change once a frame, in FrameStart, so reading them repeatedly gives the same
// answer.
float Input::GetAxis(std::string_view name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  return GetAxisRaw(name);
}

}  // namespace engine
