// The game's window: SDL with an OpenGL 3.3 core context, resizable, switching between a window
// and the desktop's full screen, with vsync when the driver has it.
#pragma once

#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace zr {

class Window {
public:
    struct Settings {
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool vsync = true;
    };

    // Opens the window; check ok() (and error()) before drawing.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return _context != nullptr; }
    const std::string& error() const { return _error; }
    SDL_Window* handle() const { return _window; }

    // The picture in pixels (more than the window's size on high-density screens).
    glm::ivec2 drawableSize() const;
    // Pixels per window unit, for turning mouse positions into pixels.
    glm::vec2 pixelScale() const;
    void ToggleFullscreen();
    void Swap();
    // "llvmpipe (LLVM 15.0.6, 256 bits), OpenGL 4.5"...
    std::string Describe() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _fullscreen = false;
    std::string _error;
};

}  // namespace zr
