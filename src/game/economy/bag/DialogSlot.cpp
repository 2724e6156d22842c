/*
 * Uses one popup for two occasions, a plain warning and a stop before play. `Open` stores which
 * one it is, and both the label of the No button and what that button does follow from it.
 */
#include "game/economy/bag/DialogSlot.h"

#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/economy/bag/Bag.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

void DialogSlot::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("txtNo", txtNo);
}

void DialogSlot::Operations(OperationVisitor& operation) {
    operation("OnClickNo", [this] { OnClickNo(); });
    operation("WarnIfFull", [this] {
        // One full equipment tab is enough to open this; the potion tab does not count.
        if (Bag::IsFullSlot()) Open(false);
    });
}

void DialogSlot::Open(bool play) {
    isPlay = play;
    txtNo->SetTerm(isPlay ? "Play anyway" : "Not now");
    Show();
}

void DialogSlot::OnClickNo() {
    if (isPlay) {
        MapControl& map = *MapControl::Ins;
        // The stage and level are set before the gameplay scene is requested, so the choice is in
        // place when it loads.
        map.SetMapCurrent(map.stage, map.Level());
        CanvasMenu::LoadScene(Config::SCENE_GAMEPLAY);
    }
    Hide();
}

REGISTER_COMPONENT(DialogSlot);

}  // namespace korvel
