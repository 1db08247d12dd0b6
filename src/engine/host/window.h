#pragma once
// A window with a GLES 3.0 context, or the same context with no window at all for pictures
// and tests. SDL is called here and in the other sources of this folder only.
//
// Without a display SDL falls back to its offscreen driver without a word; `offscreen()` tells,
// so that the game can say "no display" and stop while a picture tool draws on.

#include <memory>
#include <string>
#include <vector>

#include "engine/host/events.h"

namespace engine::host {

struct WindowOptions {
  std::string title = "Korvani";
  int width = 1280;  // pixels; offscreen, the size of the drawable
  int height = 720;
  bool resizable = true;
  bool offscreen = false;  // ask for no window even where a display exists
};

// Facts about the device that settings and logs want.
struct DeviceFacts {
  std::string platform;     // "Linux", "Android", ...
  std::string videoDriver;  // "x11", "wayland", "offscreen", ...
  int processors = 1;
  int memoryMegabytes = 0;
  int displayWidth = 0, displayHeight = 0, refreshRate = 0;  // 0 where unknown
};

class Window {
 public:
  // Opens a window and makes its context current; nullptr with the reason in error.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // True when there is nothing on screen: asked for, or SDL fell back to its offscreen driver.
  bool offscreen() const { return offscreen_; }
  // The drawable's size in pixels, after the last resize.
  int width() const { return width_; }
  int height() const { return height_; }
  void Present();
  // Translates every pending SDL event; Resized events also update the size.
  void PollEvents(std::vector<HostEvent>& out);
  DeviceFacts Facts() const;
  // On: the display does not dim or sleep while the window is open.
  void KeepScreenOn(bool on);
  // Locked: the pointer is hidden and held in the window, and moves report only how far they
  // went (relative mode), so mouse look turns on without end. Held only while the window has
  // focus: losing it lets the pointer go, and gaining it back locks again if still wanted.
  void SetCursorLocked(bool locked);
  bool cursorLocked() const { return lockApplied_; }
  bool focused() const { return focused_; }

 private:
  Window() = default;
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
  void ApplyCursorLock();
  bool offscreen_ = false;
  int width_ = 0, height_ = 0;
  bool lockWanted_ = false;
  bool focused_ = true;
  bool lockApplied_ = false;
  bool lockRefused_ = false;
};

// SDL's per-user folder for the game's files, made if missing; empty if it cannot be had.
std::string PreferenceFolder(const char* organisation, const char* application);

}  // namespace engine::host
