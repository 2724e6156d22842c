#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/drawing/PictureEntry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace korvel {

struct WindowSetup {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Needs no display, and never waits for one.
    bool offscreen = false;
};

/// Where the game is shown: the largest 16:9 part of a window, between black bars. It starts SDL's
/// video and events, and may outlive any number of engines.
class Window {
public:
    /// Nothing on failure, and then `error` says why in one line.
    static std::unique_ptr<Window> Open(const WindowSetup& setup, std::string& error);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Shows what was drawn.
    void Present();
    /// Whether the driver says that `Present` waits for the display.
    bool HasVsync() const;
    /// Of the display that the window is on; 60 where that is not known.
    int RefreshRate() const;
    bool IsMinimized() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool on);

    /// In the units of mouse events.
    Vec2 Size() const;
    /// From a mouse event's point to the canvas, whose origin is the centre, with y up.
    Vec2 ToCanvas(Vec2 point) const;
    /// The pixels that show the game.
    PixelRect Viewport() const;

    SDL_Renderer* Device() const { return device; }

private:
    Window() = default;

    SDL_Window* window = nullptr;
    SDL_Renderer* device = nullptr;
};

}  // namespace korvel
