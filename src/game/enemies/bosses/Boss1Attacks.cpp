/*
 * Plays the clips of the burrower's attacks through ClipChain. The spike holds back the chain's
 * usual ending until it has blinked out, the breakout shakes the camera as it starts, and the
 * close attack's clip starts when the node is enabled.
 */
#include "game/enemies/bosses/Boss1Attacks.h"

#include "engine/animation/AnimatedFigure.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/hub/GameManager.h"

namespace korvel {

REGISTER_COMPONENT(Boss1Skill1);
REGISTER_COMPONENT(Boss1Skill2);
REGISTER_COMPONENT(Boss1Atk2);

void Boss1Skill1::Fields(FieldVisitor& field) {
    ClipChain::Fields(field);
    field("warning", warning);
    field("ani1", ani1, Names::Clip);
}

void Boss1Skill1::Show() {
    warning->SetActive(true);
    // The last blink of an earlier use left the figure hidden.
    ani->visible = true;
    PlayInTurn({ani1});
}

void Boss1Skill1::OnChainEnd() {
    warning->SetActive(false);
    Run(BlinkOut());
}

Routine Boss1Skill1::BlinkOut() {
    constexpr int blinks = 4;
    constexpr float blinkSeconds = 0.2f;
    // Eight halves of 0.2 s take 1.6 s: shown on 0, 2, 4 and 6, hidden on 1, 3, 5 and 7.
    for (int half = 0; half < 2 * blinks; ++half) {
        ani->visible = half % 2 == 0;
        co_await Seconds(blinkSeconds);
    }
    ClipChain::OnChainEnd();
}

void Boss1Skill2::Fields(FieldVisitor& field) {
    ClipChain::Fields(field);
    field("ani1", ani1, Names::Clip);
    field("ani2", ani2, Names::Clip);
    field("ani3", ani3, Names::Clip);
}

void Boss1Skill2::Play() {
    GameManager::Ins->cameraControl->SmallShake();
    PlayInTurn({ani1, ani2, ani3});
}

void Boss1Atk2::Fields(FieldVisitor& field) {
    ClipChain::Fields(field);
    field("aniOn", aniOn, Names::Clip);
}

}  // namespace korvel
