#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Pause;

/// Holds the screens that open over a fight, and pauses it by button or by the back key.
class PopupControl : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Pauses, if the fight is running.
    void OnClickBtnPause();
    bool IsOfferingRevive() const { return goMoreLive->IsActiveSelf(); }

    Ref<Node> win;
    Ref<Node> gameover;
    /// The revive offer.
    Ref<Node> goMoreLive;
    Ref<Pause> pause;

private:
    void Start() override;
    void Update() override;

    Ref<Node> btnPause;
};

}  // namespace korvel
