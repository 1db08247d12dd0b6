#include "engine/host/window.h"

#include <cstring>

#include "engine/base/log.h"
#include "engine/host/sdl_window.h"

namespace engine::host {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  // Chosen before SDL starts: an explicit request for no window must not flash one up.
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game ends on its own signal handlers
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("the video system cannot start: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  w->sdl_ = std::make_unique<Sdl>();
  const char* driver = SDL_GetCurrentVideoDriver();
  w->offscreen_ = options.offscreen || (driver && std::strcmp(driver, "offscreen") == 0);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Drawing goes to an offscreen picture with its own depth; the window only shows it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  w->sdl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!w->sdl_->window) {
    error = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  w->sdl_->context = SDL_GL_CreateContext(w->sdl_->window);
  if (!w->sdl_->context) {
    error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->sdl_->window, w->sdl_->context);
  SDL_GL_GetDrawableSize(w->sdl_->window, &w->width_, &w->height_);
  if (w->width_ <= 0 || w->height_ <= 0) w->width_ = options.width, w->height_ = options.height;
  return w;
}

Window::~Window() = default;

void Window::Present() {
  if (!offscreen_) SDL_GL_SwapWindow(sdl_->window);
}

void Window::SetCursorLocked(bool locked) {
  if (locked == lockWanted_) return;
  lockWanted_ = locked;
  if (!locked) lockRefused_ = false;
  ApplyCursorLock();
}

void Window::ApplyCursorLock() {
  const bool lock = lockWanted_ && focused_ && !offscreen_;
  if (lock == lockApplied_ || (lock && lockRefused_)) return;
  // Relative mode hides the pointer itself; it may be refused (no mouse, or a driver without
  // it), and then the pointer simply stays free.
  if (SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE) != 0 && lock) {
    log::Warn("the pointer cannot be locked here: {}", SDL_GetError());
    lockRefused_ = true;  // asked for again only after it is let go
    return;
  }
  lockApplied_ = lock;
}

void Window::KeepScreenOn(bool on) {
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

DeviceFacts Window::Facts() const {
  DeviceFacts f;
  f.platform = SDL_GetPlatform();
  if (const char* d = SDL_GetCurrentVideoDriver()) f.videoDriver = d;
  f.processors = SDL_GetCPUCount();
  f.memoryMegabytes = SDL_GetSystemRAM();
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
    f.displayWidth = mode.w, f.displayHeight = mode.h, f.refreshRate = mode.refresh_rate;
  return f;
}

std::string PreferenceFolder(const char* organisation, const char* application) {
  char* path = SDL_GetPrefPath(organisation, application);
  if (!path) {
    log::Warn("no folder for the game's files: {}", SDL_GetError());
    return {};
  }
  std::string out = path;
  SDL_free(path);
  return out;
}

}  // namespace engine::host
