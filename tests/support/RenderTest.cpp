/*
 * Draws into an offscreen window and lets tests read single pixels. Shoot fills the frame that At
 * and AtWorld look into, so it has to run first, and again after a change.
 */
#include "support/RenderTest.h"

#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"
#include "engine/render/camera/Camera.h"

namespace korvel {

// GoogleTest calls this to show a pixel in a failure: 255, 0, 0, 255 reads #ff0000ff.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

RenderTest::RenderTest() {
    OpenWindow(1280, 720);
    Pictures::Add("red", Bitmap(100, 100, red));
    Pictures::Add("green", Bitmap(100, 100, green));
    Pictures::Add("blue", Bitmap(100, 100, blue));
}

void RenderTest::OpenWindow(int width, int height) {
    // The renderer is built on the window, so it goes first.
    renderer.reset();
    window.reset();
    std::string error;
    window = Window::Open({.width = width, .height = height, .offscreen = true}, error);
    if (!window) Log::Fatal(error);
    renderer = std::make_unique<Renderer>(*window);
}

void RenderTest::Shoot() {
    renderer->Draw();
    frame = renderer->ReadPixels();
}

Pixel RenderTest::At(float x, float y) const {
    // Canvas coordinates start at the centre with y upwards, pixels at the top left: (0, 0) in a
    // 1280 by 720 frame is pixel (640, 360).
    const Vec2 point = (Vec2(x, -y) / canvasSize + 0.5f) * Vec2(frame.width, frame.height);
    return frame.At(static_cast<int>(point.x), static_cast<int>(point.y));
}

Pixel RenderTest::AtWorld(float x, float y) const {
    const Vec2 point = Camera::WorldToCanvas({x, y});
    return At(point.x, point.y);
}

}  // namespace korvel
