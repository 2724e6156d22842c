#include "engine/ui/Pointer.h"
#include "game/core/toolbox/Buttons.h"

namespace korvel {

/// Sends every click that a tree wires up through `AnimateBtn`, for the rest of the run.
class ButtonFeedback : public Component {
    void OnCreate() override {
        Pointer::Current().clickHook = [](Button& button, Action click) {
            Extension::AnimateBtn(button, std::move(click));
        };
    }
};

REGISTER_COMPONENT(ButtonFeedback);

}  // namespace korvel
