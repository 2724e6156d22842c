/*
 * Spells the state of one button as a letter per frame, to check that a tap shorter than a frame
 * is still seen and that overlapping presses count as one hold.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace korvel {
namespace {

class Buttons : public EngineTest {
protected:
    /// A letter a frame: Down, Held, Up or idle.
    std::string Watch(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            seen += Input::WentDown("Attack") ? 'D'
                    : Input::WentUp("Attack") ? 'U'
                    : Input::Held("Attack")   ? 'H'
                                              : '.';
        }
        return seen;
    }
};

TEST_F(Buttons, NoTapIsLostHoweverShort) {
    Input::Press("Attack");
    Input::Release("Attack");
    EXPECT_EQ(Watch(3), "DU.");

    Input::Press("Attack");
    EXPECT_EQ(Watch(2), "DH");
    // Both edges fall before the next frame, so the release shows first, then the press, then the
    // hold.
    Input::Release("Attack");
    Input::Press("Attack");
    EXPECT_EQ(Watch(3), "UDH");
}

TEST_F(Buttons, StayHeldUntilTheLastSourceLetsGo) {
    Input::Press("Attack");
    Input::Press("Attack");
    // One of the two presses is still open, so no U may appear yet.
    Input::Release("Attack");
    EXPECT_EQ(Watch(2), "DH");
    Input::Release("Attack");
    EXPECT_EQ(Watch(2), "U.");
}

}  // namespace
}  // namespace korvel
