/*
 * Opens an SDL window with a renderer on it, on a display or off screen, and converts between
 * mouse points, canvas units and output pixels. `Open` starts the video subsystem first, then
 * makes the window, then the renderer, and the destructor takes them down in reverse. `ToCanvas`
 * works in window units and `Viewport` in the renderer's output pixels, which can differ on dense
 * displays. Both fit the canvas with the same function, so they agree on where the game lies.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Canvas.h"
#include "engine/render/Footer.h"

namespace korvel {
namespace {

/// Left to itself, SDL would fall back on a window that nobody can see.
bool StartOnScreen() {
    // A driver set in the environment wins, and is tried without looking for a display first.
    if (SDL_getenv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool hasX = SDL_getenv("DISPLAY") != nullptr;
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasX && !hasWayland) return false;
    // SDL tries the names from left to right, so even under Wayland X11 gets the first chance, and
    // native Wayland is used when that fails to start.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11",
                            SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool StartOffScreen() {
    // Nobody reads the quit event that SDL would turn a signal into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A hint of lower priority would lose to the environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SDL_Window* CreateWindow(const WindowSetup& setup) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (setup.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Such attributes count only when they are set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            setup.width, setup.height, flags);
}

/// Pixels to one canvas unit, when the canvas is fitted into an area.
float FittingScale(Vec2 area) {
    // The smaller ratio lets the whole canvas fit, and the other axis keeps bars. A canvas of 16
    // by 9 in an area of 1000 by 900 would get min(62.5, 100) = 62.5.
    return std::min(area.x / canvasSize.x, area.y / canvasSize.y);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSetup& setup, std::string& error) {
    if (!(setup.offscreen ? StartOffScreen() : StartOnScreen())) {
        error = setup.offscreen ? std::string("cannot draw off screen: ") + SDL_GetError()
                                : "cannot open a window: there is no display";
        return nullptr;
    }
    // Pages are decoded on several threads, which must not each try to start the decoder.
    IMG_Init(IMG_INIT_PNG);

    // From here on the destructor cleans up: a return below frees what was made and ends the video
    // subsystem started above.
    std::unique_ptr<Window> opened(new Window);
    opened->window = CreateWindow(setup);
    if (opened->window) {
        const Uint32 vsync = setup.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
        opened->device = SDL_CreateRenderer(opened->window, -1, SDL_RENDERER_ACCELERATED | vsync);
    }
    // This covers a failed window too, as the renderer is only tried once there is one.
    if (!opened->device) {
        error = std::string("cannot open a window with OpenGL: ") + SDL_GetError();
        return nullptr;
    }
    if (!setup.offscreen) SDL_SetWindowMinimumSize(opened->window, 640, 360);
    return opened;
}

Window::~Window() {
    if (device) SDL_DestroyRenderer(device);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    SDL_RenderPresent(device);
}

bool Window::HasVsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // The mode starts zeroed, so a failed query ends at 60 just as an unknown rate does.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

bool Window::IsFullscreen() const {
    // The desktop kind of full screen, which `SetFullscreen` uses, contains this bit.
    return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

void Window::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(width, height);
}

Vec2 Window::ToCanvas(Vec2 point) const {
    const Vec2 size = Size();
    const Rect shown = Footer::ShownArea();
    // Mouse points count down from the top, hence the flipped y. In a window of 1280 by 720, the
    // point (640, 0) becomes (0, 360) before the scale is taken out.
    const Vec2 fromCenter = (point - size / 2.0f) * Vec2(1, -1) / FittingScale(size);
    // Maps the whole canvas evenly onto the shown area, which changes nothing when the two are the
    // same.
    return shown.Center() + fromCenter * (shown.Size() / canvasSize);
}

PixelRect Window::Viewport() const {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(device, &outputWidth, &outputHeight);
    const Vec2 fitted = canvasSize * FittingScale(Vec2(outputWidth, outputHeight));
    // At least one pixel each way, so that an output without size still gives a usable rectangle.
    const int width = std::max(1, static_cast<int>(std::lround(fitted.x)));
    const int height = std::max(1, static_cast<int>(std::lround(fitted.y)));
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace korvel
