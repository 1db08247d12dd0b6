#pragma once
// The SDL handles behind a Window, for this folder's sources only.

#include <SDL.h>

#include "engine/host/window.h"

namespace engine::host {

struct Window::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Sdl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

}  // namespace engine::host
