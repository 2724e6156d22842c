/*
 * Declares the display as the battle code sees it, through BattleHud, together with references to
 * the panels that do the work. The panels are only named here, so their headers are needed just
 * where their methods are called.
 */
#pragma once

#include "game/battle/hub/BattleHud.h"

namespace korvel {

class ArenaClock;
class ComboCounter;
class DamageNumbers;
class HeroPanel;
class OpponentPet;
class PetButton;
class Text;
class WaveBanners;

/// The heads-up display. It shows the panels that the mode needs and hands each call to its own.
class UIGamePlay : public BattleHud {
public:
    void Fields(FieldVisitor& field) override;

    void UpdateHero(const Picture& icon, std::string_view nameHero) override;
    void UpdateHeroEnemy(const Picture& icon, std::string_view nameHero) override;
    void UpdateHp(float hp, float maxHp) override;
    void UpdateHpEnemy(float hp, float maxHp) override;
    void UpdateScore() override;

    void UpdateComboHit() override;
    int CountComboHit() const override;
    // Not part of BattleHud, so a caller needs this type to ask for it, as with ClearBanners.
    int TotalComboHit() const;
    void EffectLoseHp(float value, Vec2 pos, bool isCrit, bool isPLayer) override;

    void SetWave(int wave) override;
    void ShowWave(int wave) override;
    void ClearWave() override;
    void FinalWave() override;
    /// Takes down what the waves of the last attempt put up.
    void ClearBanners();
    void ReadyArena() override;
    void EndGameWhenNoInternet() override;

    void LoadUsePet() override;
    void LoadUsePetEnemy(bool isTest) override;
    void CheckUsePet() override;
    void CheckUsePetEnemy() override;
    void OnClickPet() override;

private:
    // The mode must be settled before this runs, because the panels are not chosen again later.
    void Start() override;

    Ref<HeroPanel> hero;
    // The same kind of panel as the hero's, shown in the arena only.
    Ref<HeroPanel> opponent;
    Ref<ComboCounter> combo;
    Ref<DamageNumbers> numbers;
    Ref<WaveBanners> waves;
    Ref<ArenaClock> arena;
    Ref<PetButton> pet;
    Ref<OpponentPet> opponentPet;
    // Shown in survival only.
    Ref<Node> scores;
    Ref<Text> txtScore;
    Ref<Text> txtHighScore;
    Ref<Node> imgX2Coin;
    Ref<Node> imgX2Exp;
};

}  // namespace korvel
