/*
 * Drives a hostile hero by a simple choice: when his attack time has come he starts a combo or a
 * skill, and otherwise he runs until he is near enough to the player's hero.
 */
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/heroes/drivers/ShortLivedDriver.h"

namespace korvel {

/// The simplest driver of a hostile hero: it runs at the player's hero between combos.
class PlayerAI : public ShortLivedDriver {
public:
    void Fields(FieldVisitor& field) override { field("offsetXAtk", offsetXAtk); }

    void Drive() override {
        PlayerControl& hero = Hero();
        if (hero.IsHelpless() || !hero.isEnemy) return;
        const PlayerControl& player = *GameManager::Ins->spawnManager->playerControl;
        target = player.node();

        // Standing still is the default for this call; only the running branch below overrides it.
        hero.MoveHorizontal(0);
        // The time is tested before the distance, so an attack that is due starts however far away
        // the player is.
        if (Time::Now() >= hero.timerAtk + cooldownAtk) {
            const bool casts = Random::Range(0.0f, 1.0f) <= skillChance;
            casts ? UseAnySkill(player.maxSkill) : Attack(comboLength);
        } else if (std::abs(OffsetToTarget()) >= offsetXAtk) {
            RunToPlayer(runningPace);
        }
    }

private:
    static constexpr float cooldownAtk = 3;
    static constexpr float skillChance = 0.3f;

    /// How near it runs.
    float offsetXAtk = 1;
};

REGISTER_COMPONENT(PlayerAI);

}  // namespace korvel
