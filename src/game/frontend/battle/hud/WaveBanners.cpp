/*
 * Shows the wave's number and ties the scenery to the banners. ClearWave pauses the scenery, and
 * ShowWave lets it play again once its banner has hidden itself.
 */
#include "game/frontend/battle/hud/WaveBanners.h"

#include "engine/ui/Text.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/Scenery.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

REGISTER_COMPONENT(WaveBanners);

void WaveBanners::Fields(FieldVisitor& field) {
    field("txtWave", txtWave);
    field("txtWaveShow", txtWaveShow);
    field("banner", banner);
    field("imgClear", imgClear);
    field("finalWave", finalWave);
}

void WaveBanners::SetWave(int wave) {
    for (const Ref<Text>& label : {txtWave, txtWaveShow})
        label->SetTerm("WAVE {[N]}", {{"N", std::to_string(wave)}});
}

void WaveBanners::ShowWave(int wave) {
    SetWave(wave);
    // Replaces a wait that is still running, so quick calls do not leave two of them.
    Rerun(slide, SlideBanner());
}

Routine WaveBanners::SlideBanner() {
    banner->Restart();
    co_await Until([this] { return !banner->IsActiveSelf(); });
    GameManager::Ins->spawnManager->scenery->Play();
}

void WaveBanners::ClearWave() {
    GameManager::Ins->spawnManager->scenery->Pause();
    imgClear->Restart();
}

void WaveBanners::FinalWave() {
    // The sliding banner's label keeps its number, and the next SetWave overwrites this text.
    txtWave->SetTerm("FINAL WAVE");
    finalWave->Restart();
    SoundManager::PlayClip(TypeClip::finalwave);
}

void WaveBanners::HideAll() {
    // Stopped before the banner is hidden, since the routine would take that for the banner's end
    // and start the scenery.
    slide.Stop();
    for (const Ref<Node>& shown : {banner, imgClear, finalWave}) shown->SetActive(false);
}

}  // namespace korvel
