/*
 * Ties each operation to one call of API and shows on a label what was last asked for or answered.
 * Announced wraps the calls so that they all report in the same way; the two full-screen ads also
 * report when they close.
 */
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"

namespace korvel {

/// A developer's panel that tries the ads and the store links.
class TestAPI : public Component {
public:
    void Fields(FieldVisitor& field) override { field("TxtStatus", TxtStatus); }

    void Operations(OperationVisitor& operation) override {
        operation("ShowBanner", Announced("Call show banner!", API::ShowBanner));
        operation("HideBanner", Announced("Call hide banner!", API::HideBanner));
        operation("ShowFull", Announced("Call show full!", [this] { ShowFull(); }));
        operation("ShowReward", Announced("Call show reward!", [this] { ShowReward(); }));
        operation("GotoGame", Announced("Call go to game!", API::GotoGame));
        operation("GotoStore", Announced("Call go to store!", API::GotoStore));
    }

private:
    Action Announced(const char* status, Action call) {
        return [this, status, call = std::move(call)] {
            // The text is set before the call, so an answer that comes at once replaces it and is
            // not overwritten.
            TxtStatus->SetText(status);
            call();
        };
    }

    void ShowFull() {
        API::ShowFull({*this, [this] { TxtStatus->SetText("Show full closed!"); }});
    }

    // The bool is ignored, so the text is the same whichever value arrives.
    void ShowReward() {
        API::ShowReward(
            {*this, [this](bool) { TxtStatus->SetText("Show reward finish & closed!"); }});
    }

    Ref<Text> TxtStatus;
};

REGISTER_COMPONENT(TestAPI);

}  // namespace korvel
