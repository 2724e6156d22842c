/*
 * Holds the caller's action while a yes starts a reward video, and runs it only if the video is
 * reported as watched.
 */
#include "game/frontend/map/UIAutoFightAsk.h"

#include "engine/scene/SceneCall.h"
#include "game/core/publisher/API.h"

namespace korvel {

void UIAutoFightAsk::Operations(OperationVisitor& operation) {
    operation("OnClickYes", [this] { OnClickYes(); });
}

void UIAutoFightAsk::Show(Action onWatched) {
    // Kept until the video closes; another Show replaces it.
    callbackVideo = std::move(onWatched);
    PopupBase::Show();
}

void UIAutoFightAsk::OnClickYes() {
    const auto onClosed = [this](bool watched) {
        if (watched && callbackVideo) callbackVideo();
    };
    API::ShowReward({*this, onClosed});
    Hide();
}

REGISTER_COMPONENT(UIAutoFightAsk);

}  // namespace korvel
