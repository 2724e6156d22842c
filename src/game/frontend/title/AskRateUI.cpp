#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "game/core/services/EventDispatcher.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

/// One of the rate prompt's two dialogs: the question, or the one that leads to the store.
class AskRateUI : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("isAsk", isAsk);
        field("rateObj", rateObj);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickYes", [this] { OnClickYes(); });
        operation("OnClickNo", [this] { OnClickNo(); });
    }

private:
    void OnClickYes() {
        if (isAsk) {
            rateObj->SetActive(true);
        } else {
            EventDispatcher::PostEvent(EventID::Quest, TypeQuest::RateGame);
            CanvasMenu::RateGame();
            Prefs::SetInt("Rate", 1);
        }
        node().SetActive(false);
    }

    void OnClickNo() {
        if (!isAsk) Prefs::SetInt("CountRate", 0);
        node().SetActive(false);
    }

    bool isAsk = false;
    /// The dialog that a yes to the question opens.
    Ref<Node> rateObj;
};

REGISTER_COMPONENT(AskRateUI);

}  // namespace korvel
