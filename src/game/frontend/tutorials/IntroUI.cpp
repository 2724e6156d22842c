#include "engine/scene/SceneCall.h"
#include "game/frontend/tutorials/HintPages.h"
#include "game/menu/Onboarding.h"

namespace korvel {

/// The tour of the map, which then sends the player to the equipment screen and the shop.
class IntroUI : public HintPages {
public:
    void Fields(FieldVisitor& field) override {
        HintPages::Fields(field);
        field("onFinished", onFinished);
    }

    void Operations(OperationVisitor& operation) override {
        HintPages::Operations(operation);
        operation("Skip", [this] { Skip(); });
    }

private:
    void Finish() override {
        node().SetActive(false);
        onFinished();
    }

    void Skip() {
        SetOnboarding(Onboarding::done);
        node().SetActive(false);
    }

    SceneCall onFinished;
};

REGISTER_COMPONENT(IntroUI);

}  // namespace korvel
