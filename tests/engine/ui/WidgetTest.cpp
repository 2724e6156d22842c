/*
 * Checks where widgets end up on screen by drawing them in bright red into an offscreen window and
 * measuring the red pixels of the frame that is read back. A test builds its nodes from markup,
 * draws them, and hands the rectangle it expects to ExpectRed, which compares two opposite corners
 * within a tolerance.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace korvel {
namespace {

class WidgetTest : public UiTest {
protected:
    /// The bounds of what is bright red in a frame, as a rectangle of the canvas.
    static Rect RedIn(const Bitmap& frame) {
        // Starts inside out, so that the first red pixel sets both corners. A frame without red
        // keeps these far values and fails the comparison.
        Rect bounds{Vec2(9999), Vec2(-9999)};
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Turns a pixel, counted from the top left, into a canvas point with its origin in
                // the middle and y upwards: in a frame 200 wide, column 150 becomes x 50.
                if (frame.At(x, y).r > 200 && frame.At(x, y).g < 50)
                    bounds = bounds.Including({x - frame.width / 2, frame.height / 2 - y});
            }
        }
        return bounds;
    }

    void ExpectRed(Rect expected, float tolerance = 2) {
        const Rect red = RedIn(renderer.ReadPixels());
        EXPECT_LE(glm::distance(red.min, expected.min), tolerance) << red.min.x << " " << red.min.y;
        EXPECT_LE(glm::distance(red.max, expected.max), tolerance) << red.max.x << " " << red.max.y;
    }

    // The order matters: Open writes into the error, and the renderer is built from the window and
    // must be destroyed before it.
    std::string error;
    std::unique_ptr<Window> window = Window::Open({.offscreen = true}, error);
    Renderer renderer{*window};
};

TEST_F(WidgetTest, AnImageFillsFromASideOrRoundFromTheTop) {
    Show("<node name='Gauge' size='200 100'><Image color='#ff0000' fill='0.25'/></node>");
    Image& image = The<Image>("Gauge");
    image.fillFrom = FillFrom::right;
    // A quarter of the 200 wide image is 50, so a straight fill from the right covers x 50 to 100.
    // A radial fill covers a quarter turn from the top instead: the upper right quarter clockwise,
    // the upper left one counterclockwise.
    const std::pair<Radial, Rect> cases[] = {
        {Radial::none, {{50, -50}, {100, 50}}},
        {Radial::clockwise, {{0, 0}, {100, 50}}},
        {Radial::counterClockwise, {{-100, 0}, {0, 50}}},
    };
    for (const auto& [radial, expected] : cases) {
        image.radial = radial;
        renderer.Draw();
        ExpectRed(expected);
    }
}

TEST_F(WidgetTest, ATextInTheWorldIsCentredAndMeasuredInDrawingUnits) {
    Node& label = Build("<node><Text text='H' font='number' size='100' color='#ff0000'/></node>");
    Step();
    renderer.DrawAlone(label, Rect::Around({0, 0}, {12.8f, 7.2f}), black);
    ExpectRed(Rect::Around({0, 0}, {63, 73}), 3);
}

}  // namespace
}  // namespace korvel
