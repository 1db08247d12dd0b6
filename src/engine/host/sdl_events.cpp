// SDL's events to plain HostEvents: the one place that knows SDL's event layout.

#include "engine/host/sdl_window.h"

namespace engine::host {
namespace {

HostEvent Key(EventKind kind, const SDL_KeyboardEvent& k) {
  HostEvent e;
  e.kind = kind;
  // A scancode SDL has no name for gives an empty key.
  e.key = SDL_GetScancodeName(k.keysym.scancode);  // by position, so WASD stays WASD on any layout
  e.repeat = k.repeat != 0;
  return e;
}

// SDL gives touches as fractions of the window, so they scale straight to the drawable: 0.5 across
// 1280 pixels is 640. The mouse's point scale plays no part here.
HostEvent Finger(EventKind kind, const SDL_TouchFingerEvent& f, int width, int height) {
  HostEvent e;
  e.kind = kind;
  e.pointer = f.fingerId + 1;  // 0 is the mouse; SDL's finger ids may start at 0
  e.x = f.x * static_cast<float>(width);
  e.y = f.y * static_cast<float>(height);
  e.dx = f.dx * static_cast<float>(width);
  e.dy = f.dy * static_cast<float>(height);
  return e;
}

}  // namespace

// Appends to out without clearing it, so the caller empties the list between frames. Each SDL
// event becomes at most one HostEvent, in SDL's order.
void Window::PollEvents(std::vector<HostEvent>& out) {
  // The mouse reports window points; on a high-density screen a point is several pixels.
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(sdl_->window, &pointsWide, &pointsHigh);
  // A window 1280 points wide with a drawable of 2560 pixels gives 2, so a click at point 100 is
  // reported at pixel 200. A size of 0 falls back to 1 rather than dividing by zero.
  const float sx = pointsWide > 0 ? static_cast<float>(width_) / static_cast<float>(pointsWide) : 1.0f;
  const float sy = pointsHigh > 0 ? static_cast<float>(height_) / static_cast<float>(pointsHigh) : 1.0f;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    // Made anew for each event, so no field leaks from the one before. Its kind starts as Quit, so
    // a case must set the kind or skip the event.
    HostEvent e;
    switch (ev.type) {
      case SDL_QUIT: e.kind = EventKind::Quit; break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          // Set before ApplyCursorLock, which reads it to decide whether the lock may be held now.
          focused_ = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          e.kind = focused_ ? EventKind::FocusGained : EventKind::FocusLost;
          ApplyCursorLock();
          break;
        }
        // Here continue goes on to the next SDL event, leaving the switch and skipping the
        // push_back below.
        if (ev.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
        // Asked of SDL afresh, as the event itself carries window points and not pixels. Finger
        // events later in this batch already scale by the new size.
        SDL_GL_GetDrawableSize(sdl_->window, &width_, &height_);
        e.kind = EventKind::Resized;
        e.x = static_cast<float>(width_), e.y = static_cast<float>(height_);
        break;
      case SDL_KEYDOWN: e = Key(EventKind::KeyDown, ev.key); break;
      case SDL_KEYUP: e = Key(EventKind::KeyUp, ev.key); break;
      case SDL_TEXTINPUT:
        e.kind = EventKind::Text;
        e.text = ev.text.text;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) continue;  // a finger, already sent as one
        e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? EventKind::PointerDown : EventKind::PointerUp;
        e.button = ev.button.button;
        e.x = static_cast<float>(ev.button.x) * sx, e.y = static_cast<float>(ev.button.y) * sy;
        break;
      case SDL_MOUSEMOTION:
        // SDL can also report a finger as a made-up mouse; without this test one drag would arrive
        // twice.
        if (ev.motion.which == SDL_TOUCH_MOUSEID) continue;
        e.kind = EventKind::PointerMove;
        e.x = static_cast<float>(ev.motion.x) * sx, e.y = static_cast<float>(ev.motion.y) * sy;
        e.dx = static_cast<float>(ev.motion.xrel) * sx, e.dy = static_cast<float>(ev.motion.yrel) * sy;
        break;
      case SDL_MOUSEWHEEL:
        e.kind = EventKind::Wheel;
        e.x = static_cast<float>(ev.wheel.x), e.y = static_cast<float>(ev.wheel.y);
        break;
      case SDL_FINGERDOWN: e = Finger(EventKind::PointerDown, ev.tfinger, width_, height_); break;
      case SDL_FINGERUP: e = Finger(EventKind::PointerUp, ev.tfinger, width_, height_); break;
      case SDL_FINGERMOTION: e = Finger(EventKind::PointerMove, ev.tfinger, width_, height_); break;
      default: continue;
    }
    out.push_back(std::move(e));
  }
}

}  // namespace engine::host
