/*
 * Owns an SDL window and its OpenGL context from construction to destruction. The constructor
 * starts video, sets the context attributes, then creates the window and the context; at the first
 * failure it stores a message and returns, leaving the later handles null. A context therefore
 * means that the window exists too, and the sizing, swapping and describing methods rely on that.
 */
#include "apps/zrgame/Window.h"

#include <SDL2/SDL.h>

#include "apps/zrgame/render/Gl.h"

namespace zr {

Window::Window(const Settings& settings) : _fullscreen(settings.fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = std::string("no video: ") + SDL_GetError();
        return;
    }
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow("Zolt Rush", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!_window) {
        _error = std::string("no window: ") + SDL_GetError();
        return;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        _error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return;
    }
    // Vsync paces frames where the driver has it; the client's timer does where it has not.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

Window::~Window() {
    // The context goes before the window it was made for, and the video subsystem last. The null
    // checks cover a constructor that returned early.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

glm::vec2 Window::pixelScale() const {
    int w = 1, h = 1;
    SDL_GetWindowSize(_window, &w, &h);
    const glm::ivec2 pixels = drawableSize();
    // A window 1280 units wide with 2560 pixels across gives 2. A reported size of 0 is divided as
    // 1.
    return {static_cast<float>(pixels.x) / static_cast<float>(w > 0 ? w : 1),
            static_cast<float>(pixels.y) / static_cast<float>(h > 0 ? h : 1)};
}

void Window::ToggleFullscreen() {
    _fullscreen = !_fullscreen;
    SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Swap() { SDL_GL_SwapWindow(_window); }

std::string Window::Describe() const {
    // glGetString asks the current context and may return null, hence the fallback texts below.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "unknown renderer") + ", OpenGL " + (version ? version : "?") + " on " +
           SDL_GetCurrentVideoDriver();
}

}  // namespace zr
