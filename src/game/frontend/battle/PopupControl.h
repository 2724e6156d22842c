#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// Holds the screens that open over a fight, and pauses it by button or by the back key.
class PopupControl : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Pauses, if the fight is running.
    void OnClickBtnPause();
    void Pause();
    void Resume();
    bool IsOfferingRevive() const { return goMoreLive && goMoreLive->IsActiveSelf(); }

    Ref<Node> win;
    Ref<Node> gameover;
    /// The revive offer. Without one, a death is final.
    Ref<Node> goMoreLive;
    Ref<Node> pause;

private:
    void Start() override;
    void Update() override;

    Ref<Node> btnPause;
};

}  // namespace korvel
