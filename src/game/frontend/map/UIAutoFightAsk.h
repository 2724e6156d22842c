#pragma once

#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// Asks whether to watch a video for auto-fight.
class UIAutoFightAsk : public PopupBase {
public:
    void Operations(OperationVisitor& operation) override;

    /// The action runs once the video has been watched to its end.
    void Show(Action onWatched);

private:
    void OnClickYes();

    Action callbackVideo;
};

}  // namespace korvel
