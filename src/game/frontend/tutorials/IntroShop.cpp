#include "game/frontend/tutorials/HintPages.h"
#include "game/menu/Onboarding.h"

namespace korvel {

/// The tour of the shop's tabs, which is the last of the tutorials.
class IntroShop : public HintPages {
private:
    void Finish() override {
        node().SetActive(false);
        SetOnboarding(Onboarding::done);
    }
};

REGISTER_COMPONENT(IntroShop);

}  // namespace korvel
