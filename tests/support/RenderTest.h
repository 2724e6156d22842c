#pragma once

#include <ostream>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

namespace korvel {

void PrintTo(const Pixel& pixel, std::ostream* out);

/// An engine with a window off screen, and the 100 by 100 pictures "red", "green" and "blue",
/// each on a page of its own.
class RenderTest : public EngineTest {
protected:
    static constexpr Pixel red{255, 0, 0, 255};
    static constexpr Pixel green{0, 255, 0, 255};
    static constexpr Pixel blue{0, 0, 255, 255};
    static constexpr Pixel nothing{0, 0, 0, 255};

    RenderTest();

    void OpenWindow(int width, int height);
    /// Draws the scene and keeps the pixels in `frame`.
    void Shoot();
    /// The pixel of `frame` at a point of the canvas, or of the world.
    Pixel At(float x, float y) const;
    Pixel AtWorld(float x, float y) const;

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Bitmap frame;
};

}  // namespace korvel
