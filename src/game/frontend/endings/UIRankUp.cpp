/*
 * Fills in the icon and the upper-cased rank, then shows the node. OnEnable sets the shared
 * QuitGame lock and OnDisable clears it, so hiding the node by any route releases it.
 */
#include "game/frontend/endings/UIRankUp.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Texts.h"
#include "game/menu/popups/QuitGame.h"

namespace korvel {

REGISTER_COMPONENT(UIRankUp);

void UIRankUp::Fields(FieldVisitor& field) {
    field("ImgRank", ImgRank);
    field("txtRank", txtRank);
}

void UIRankUp::Init(const Picture& icon, std::string rank) {
    ImgRank->image = icon;
    txtRank->SetText(MyUtils::ToUpper(std::move(rank)));
    // Activated last, so the notice opens with the new rank already in place.
    node().SetActive(true);
}

void UIRankUp::OnEnable() {
    *QuitGame::isLock = true;
    SoundManager::PlayClip(TypeClip::popupclame);
}

void UIRankUp::OnDisable() {
    *QuitGame::isLock = false;
}

}  // namespace korvel
