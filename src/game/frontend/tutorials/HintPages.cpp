/*
 * Steps through a list of hint nodes, keeping active only the one at indexClick, and locks out
 * further taps for a while after each one it accepts.
 */
#include "game/frontend/tutorials/HintPages.h"

#include "engine/scene/SceneCall.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

void HintPages::Fields(FieldVisitor& field) {
    field("hints", hints);
    field("lockSeconds", lockSeconds);
    field("playsClick", playsClick);
}

void HintPages::Operations(OperationVisitor& operation) {
    operation("OnClickIntro", [this] { OnClickIntro(); });
}

void HintPages::Begin() {
    canClick = true;
    ShowHint();
}

void HintPages::OnClickIntro() {
    if (!canClick) return;
    if (playsClick) SoundManager::PlayClip(TypeClip::click);
    canClick = false;
    After("ResetClick", lockSeconds, [this] { canClick = true; });

    ++indexClick;
    ShowHint();
    // With three hints, the third tap makes the index 3, which hides them all before Finish runs.
    if (indexClick == std::ssize(hints)) Finish();
}

void HintPages::ShowHint() {
    for (int i = 0; i < std::ssize(hints); ++i) hints[i]->SetActive(i == indexClick);
}

}  // namespace korvel
