/*
 * Sends SDL key events through the pump and checks which of them reach the game's buttons while a
 * text field has the focus.
 */
#include "engine/ui/EventPump.h"

#include <SDL2/SDL.h>

#include "engine/ui/TextField.h"
#include "support/RenderTest.h"

namespace korvel {
namespace {

class Keys : public RenderTest {
protected:
    // One key event takes the whole way, from SDL's queue through the pump into a frame, before
    // the next is sent.
    void Send(SDL_Scancode key, Uint8 state) {
        SDL_Event event{.key = {.type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP,
                                .state = state,
                                .keysym = {.scancode = key}}};
        SDL_PushEvent(&event);
        pump.Pump(false);
        Step();
    }

    EventPump pump{*window, {{"J", "Attack"}, {"Escape", std::string(Input::back)}}};
};

TEST_F(Keys, PressNoPadButtonWhileTheyTypeButStillLetGoAndGoBack) {
    Node& form = Build(R"(<node><Canvas/><TextField label="Value" caret="Caret"/>
        <node name="Value"><Text/></node><node name="Caret"/></node>)");
    Send(SDL_SCANCODE_J, SDL_PRESSED);
    EXPECT_TRUE(Input::Held("Attack"));

    form.Get<TextField>()->Focus();
    // This release belongs to a press made before the field had the focus, so it must still let go
    // of Attack. The press after it only types.
    Send(SDL_SCANCODE_J, SDL_RELEASED);
    Send(SDL_SCANCODE_J, SDL_PRESSED);
    EXPECT_FALSE(Input::Held("Attack"));

    // Holds the button without the key, as a finger on the screen would.
    Input::Press("Attack");
    Step();
    Send(SDL_SCANCODE_J, SDL_RELEASED);
    EXPECT_TRUE(Input::Held("Attack")) << "a key that only typed must not let go for a finger";

    // The field still has the focus here, but going back works nonetheless.
    Send(SDL_SCANCODE_ESCAPE, SDL_PRESSED);
    EXPECT_TRUE(Input::WentDown(Input::back));
}

}  // namespace
}  // namespace korvel
