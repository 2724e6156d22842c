#pragma once

#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"

namespace korvel {

class Node;
class Window;

/// Draws the running engine's scene into a window. It may outlive engines, but not its window.
class Renderer {
public:
    /// Draws on top of the world, in world space.
    using Overlay = std::function<void(Painter&)>;

    explicit Renderer(Window& window);
    ~Renderer();

    /// The world as the main camera sees it, then the canvases. `Window::Present` shows it.
    void Draw();
    /// Only the world's graphics within `root`, with `view` (16:9) filling the frame.
    void DrawAlone(Node& root, Rect view, Color background, const Overlay& overlay = {});

    /// The frame just drawn, without the bars. Call it before presenting.
    Bitmap ReadPixels() const;

    /// Of the last frame.
    int DrawCalls() const;
    int Triangles() const;
    int TextureCount() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace korvel
