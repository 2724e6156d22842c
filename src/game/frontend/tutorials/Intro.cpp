/*
 * Delays the first battle's hints for a quiet spell, lets HintPages turn them, then counts down
 * and hides the node.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/tutorials/HintPages.h"

namespace korvel {
namespace {

constexpr float quietSeconds = 5;
constexpr int countFrom = 3;

}  // namespace

/// The first battle's hints about the controls. The battle goes on beneath them.
class Intro : public HintPages {
public:
    void Fields(FieldVisitor& field) override {
        HintPages::Fields(field);
        field("btnClick", btnClick);
        field("txtCount", txtCount);
    }

private:
    void Start() override {
        // The base Start would begin at once, so it is not called; the button and the hints come
        // alive together after the wait.
        btnClick->SetEnabled(false);
        After("Begin", quietSeconds, [this] {
            btnClick->SetEnabled(true);
            Begin();
        });
    }

    void Finish() override { Run(StartCounter()); }

    Routine StartCounter() {
        // Shows 3, 2 and 1 for a second each.
        for (int count = countFrom; count > 0; --count) {
            txtCount->SetText(std::to_string(count));
            txtCount->node().Restart();
            co_await Seconds(1);
        }
        node().SetActive(false);
    }

    Ref<Button> btnClick;
    Ref<Text> txtCount;
};

REGISTER_COMPONENT(Intro);

}  // namespace korvel
