#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

/// What the battle tells the heads-up display.
class BattleHud : public Component {
public:
    // The player's hero, and the arena's opponent
    virtual void UpdateHero(const Picture& icon, std::string_view nameHero) = 0;
    virtual void UpdateHeroEnemy(const Picture& icon, std::string_view nameHero) = 0;
    virtual void UpdateHp(float hp, float maxHp) = 0;
    virtual void UpdateHpEnemy(float hp, float maxHp) = 0;
    /// Shows the score of the player's hero, and the best one.
    virtual void UpdateScore() = 0;

    // Hits
    /// Counts one hit on an enemy that was not a skill's.
    virtual void UpdateComboHit() = 0;
    /// The hits of the running combo.
    virtual int CountComboHit() const = 0;
    /// Floats a damage number up from a point in the world.
    virtual void EffectLoseHp(float value, Vec2 pos, bool isCrit, bool isPLayer) = 0;

    // The course of the fight
    /// Only writes the number on the plaque.
    virtual void SetWave(int wave) = 0;
    /// Writes it there and slides a banner through; the scenery rolls again once that has left.
    virtual void ShowWave(int wave) = 0;
    /// Halts the scenery and says for two seconds that a survival wave is cleared.
    virtual void ClearWave() = 0;
    virtual void FinalWave() = 0;
    /// Counts down to an arena fight, then sets `GameManager::isReady` and starts the clock.
    virtual void ReadyArena() = 0;
    /// Ends an arena fight as lost.
    virtual void EndGameWhenNoInternet() = 0;

    // Pets, whose gauges fill as their heroes are struck
    virtual void LoadUsePet() = 0;
    virtual void LoadUsePetEnemy(bool isTest) = 0;
    /// Counts one contact with a hostile attack, whether it hurts or not.
    virtual void CheckUsePet() = 0;
    virtual void CheckUsePetEnemy() = 0;
    /// Summons the player's pet if it is ready.
    virtual void OnClickPet() = 0;

    /// A glow that the hero kits show while a skill raises the hero's attack.
    Ref<Node> effectBuff;
};

}  // namespace korvel
