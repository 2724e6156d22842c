/*
 * Fills a tile when it is enabled: the old icon is hidden, a routine waits until the manager has
 * its list, and the manager then picks a game and hands its icon to ApplyMoregameInfor, at once or
 * after a download.
 */
#include "game/online/publisher/MoregameItemUi.h"

#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/publisher/MoregameManager.h"

namespace korvel {

void MoregameItemUi::Fields(FieldVisitor& field) {
    field("UseNativeSize", UseNativeSize);
    field("IsFeature", IsFeature);
    field("IconView", IconView);
    field("caption", caption);
}

void MoregameItemUi::Operations(OperationVisitor& operation) {
    operation("OnClick", [this] { MoregameManager::Instance->OnClick(*this); });
}

void MoregameItemUi::OnEnable() {
    IconView->visible = false;
    if (caption) caption->SetText("");
    // IsLoading stays set while an icon is being downloaded. That answer will fill the tile, so
    // drawing another game here would only use one up.
    if (MoregameManager::Instance && !IsLoading) Run(LoadMoregame());
}

Routine MoregameItemUi::LoadMoregame() {
    while (!MoregameManager::Instance->IsMoregameLoaded()) co_await NextFrame();
    MoregameManager::Instance->GetGame(*this);
}

void MoregameItemUi::ApplyMoregameInfor(const Picture& icon) {
    IsLoading = false;
    IconView->image = icon;
    IconView->visible = true;
    if (UseNativeSize) IconView->node().size = icon.Frame().Size();
    if (caption) caption->SetPlainText(Infor.GameName);
}

REGISTER_COMPONENT(MoregameItemUi);

}  // namespace korvel
