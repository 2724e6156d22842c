/*
 * Stands between the battle code and the panels of the display. Start reads the battle mode once
 * and switches whole panels on or off to suit it. After that nearly every method passes its
 * arguments straight to one panel, which keeps its own state and timing. Only the score is worked
 * out here, from the player's hero and the stored record.
 */
#include "game/frontend/battle/hud/UIGamePlay.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/frontend/battle/hud/ArenaClock.h"
#include "game/frontend/battle/hud/ComboCounter.h"
#include "game/frontend/battle/hud/DamageNumbers.h"
#include "game/frontend/battle/hud/HeroPanel.h"
#include "game/frontend/battle/hud/WaveBanners.h"
#include "game/frontend/battle/pets/OpponentPet.h"
#include "game/frontend/battle/pets/PetButton.h"

namespace korvel {

REGISTER_COMPONENT(UIGamePlay);

void UIGamePlay::Fields(FieldVisitor& field) {
    field("hero", hero);
    field("opponent", opponent);
    field("combo", combo);
    field("numbers", numbers);
    field("waves", waves);
    field("arena", arena);
    field("pet", pet);
    field("opponentPet", opponentPet);
    field("scores", scores);
    field("txtScore", txtScore);
    field("txtHighScore", txtHighScore);
    field("imgX2Coin", imgX2Coin);
    field("imgX2Exp", imgX2Exp);
    // This class does not declare the member; it comes from BattleHud and is registered along with
    // its own.
    field("effectBuff", effectBuff);
}

void UIGamePlay::Start() {
    const bool inArena = BattleMode() == ModeGame::Arena;
    // The arena hides both doubling signs even while a doubling is active.
    imgX2Coin->SetActive(!inArena && DataControl::Ins->GetDoubleCoin());
    imgX2Exp->SetActive(!inArena && DataControl::Ins->GetDoubleExp());
    waves->node().SetActive(!inArena);
    scores->SetActive(BattleMode() == ModeGame::Servival);
    arena->node().SetActive(inArena);
    opponent->node().SetActive(inArena);
}

void UIGamePlay::UpdateScore() {
    // The hero must already be in the spawn manager, as nothing here checks for it.
    const int score = GameManager::Ins->spawnManager->playerControl->score;
    txtScore->SetText(std::to_string(score));
    // The record shown rises with the score but is not stored here: with 100 stored, a score of
    // 120 shows 120.
    txtHighScore->SetText(std::to_string(std::max(score, Prefs::GetInt(Config::DATA_HIGH_SCORE))));
}

void UIGamePlay::ClearBanners() {
    waves->HideAll();
    // Only the campaign's plaque goes back to wave 1; in other modes its text stays.
    if (BattleMode() == ModeGame::Campaign) waves->SetWave(1);
}

void UIGamePlay::UpdateHero(const Picture& icon, std::string_view nameHero) {
    hero->ShowHero(icon, nameHero);
}

void UIGamePlay::UpdateHeroEnemy(const Picture& icon, std::string_view nameHero) {
    opponent->ShowHero(icon, nameHero);
}

void UIGamePlay::UpdateHp(float hp, float maxHp) {
    hero->ShowHealth(hp, maxHp);
}

// Outside the arena this panel is hidden, so the change is not seen.
void UIGamePlay::UpdateHpEnemy(float hp, float maxHp) {
    opponent->ShowHealth(hp, maxHp);
}

void UIGamePlay::UpdateComboHit() {
    combo->AddHit();
}

// Falls back to 0 when a combo's panel has slid away, while the total keeps the best.
int UIGamePlay::CountComboHit() const {
    return combo->countComboHit;
}

int UIGamePlay::TotalComboHit() const {
    return combo->totalComboHit;
}

// The player's own number style wins over the critical one, though a critical hit on him still
// gets its punch and mark.
void UIGamePlay::EffectLoseHp(float value, Vec2 pos, bool isCrit, bool isPLayer) {
    numbers->Show(value, pos, isCrit, isPLayer);
}

void UIGamePlay::SetWave(int wave) {
    waves->SetWave(wave);
}

void UIGamePlay::ShowWave(int wave) {
    waves->ShowWave(wave);
}

// Also pauses the scenery, which plays again once the banner of the next ShowWave has gone.
void UIGamePlay::ClearWave() {
    waves->ClearWave();
}

void UIGamePlay::FinalWave() {
    waves->FinalWave();
}

// Meant for the arena: it activates the clock's node, which Start hides in the other modes.
void UIGamePlay::ReadyArena() {
    arena->ReadyArena();
}

// Has no effect once the fight's result is claimed.
void UIGamePlay::EndGameWhenNoInternet() {
    arena->EndGameWhenNoInternet();
}

void UIGamePlay::LoadUsePet() {
    pet->LoadUsePet();
}

void UIGamePlay::LoadUsePetEnemy(bool isTest) {
    opponentPet->LoadUsePetEnemy(isTest);
}

void UIGamePlay::CheckUsePet() {
    pet->CheckUsePet();
}

void UIGamePlay::CheckUsePetEnemy() {
    opponentPet->CheckUsePetEnemy();
}

void UIGamePlay::OnClickPet() {
    pet->OnClickPet();
}

}  // namespace korvel
