/*
 * Builds canvas scenes and turns touches into pointer events, stepping the engine once after each
 * event.
 */
#include "support/UiTest.h"

namespace korvel {

void UiTest::Show(const std::string& nodes) {
    Build("<node name='Canvas'><Canvas/>" + nodes + "</node>");
    Step();
}

Node& UiTest::At(std::string_view path) {
    return *Ref<Node>(Scene::Root().Find(path));
}

void UiTest::Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // Counting from 1 skips the start, which Down() has posted, and ends on the target: 4 frames
    // give 1/4, 1/2, 3/4 and 1.
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
}

void UiTest::Post(PointerEvent::Phase phase, Vec2 point, int finger) {
    Input::Post(PointerEvent{phase, finger, point});
    Step();
}

}  // namespace korvel
