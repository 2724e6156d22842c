#include "engine/ui/Button.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

/// Gives the button on its node the plain click sound, without the standard pulse.
class Click : public Component {
public:
    std::string Problem() const override {
        return node().Get<Button>() ? "" : "needs a Button on its node";
    }

private:
    void Start() override { node().Get<Button>()->clicked.Connect(*this, OnClickBtn); }

    static void OnClickBtn() { SoundManager::PlayClip(TypeClip::click); }
};

REGISTER_COMPONENT(Click);

}  // namespace korvel
