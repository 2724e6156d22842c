/*
 * Drives the arena's opponent. Init readies the hero and fixes the target on the player's hero;
 * Drive then picks a move from the hero's state and the distance. Out of range he closes in, and
 * in range he tries a skill before any plain attack. Shooters and close fighters differ in their
 * ranges and in how they pace their skills.
 */
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/heroes/drivers/FightingDriver.h"

namespace korvel {

/// Drives the arena's opponent, who fights the player's hero and nobody else.
class PlayerAIPVP : public FightingDriver {
public:
    // Shortens the base's ten seconds between jump attacks to four.
    PlayerAIPVP() { jump.period = 4; }

    void Init() override {
        PlayerControl& hero = Hero();
        hero.InitAIPVP();
        hero.SetupEnemy();
        hero.PlayIdle(true);
        hero.canChangeAni = true;
        hero.LoadDataHeroAI();
        target = PlayerMain().node();
        RunToPlayer(0);
    }

    void Drive() override {
        PlayerControl& hero = Hero();
        if (GameManager::Ins->gameState != GameState::playing) return hero.MoveHorizontal(0);
        // Renewed ahead of the checks below, so the permits also come round while he is helpless,
        // dashing or casting.
        dash.Renew();
        jump.Renew();
        if (hero.IsHelpless() || hero.isDashing) return;
        if (hero.isSkill) return SteerSkill();
        if (hero.isAttacking) return;

        const float distance = std::abs(OffsetToTarget());
        if (hero.heroType == HeroType::Player3) {
            MovementAndAttackOfShooter(distance);
        } else {
            MovementAndAttackOfClose(distance);
        }
    }

private:
    /// How near a close fighter comes.
    static constexpr float offsetXPlayer = 3;
    // The shooter likes to stand between these two.
    static constexpr float offsetXAtk = 2;
    static constexpr float offsetClose = 5;

    static PlayerControl& PlayerMain() { return *GameManager::Ins->spawnManager->playerControl; }

    void MovementAndAttackOfClose(float distance) {
        if (distance >= offsetXPlayer) return CloseIn();
        if (!TrySkill([this](int slot) { return TakeTurn(skillPauses.at(slot)); })) Attack();
    }

    void MovementAndAttackOfShooter(float distance) {
        if (distance > offsetClose) return CloseIn();
        // At a distance of 2 or less he spends a dash on getting away. Without one, or between 2
        // and 5, he stands and fights.
        if (distance <= offsetXAtk && dash.Spend()) {
            RunFarPlayer(0);
            return Hero().Dash();
        }
        if (!TrySkill([](int /*slot*/) { return true; })) Attack();
    }

    /// The pause starts again even if the skill turns out to be cooling down.
    static bool TakeTurn(SkillPause& pause) {
        if (!pause.IsOver()) return false;
        pause.Restart();
        return true;
    }

    bool TrySkill(const std::function<bool(int)>& isDue) {
        // Tried from the last slot down, so a later skill wins when several are ready.
        for (int slot = Hero().maxSkill - 1; slot >= 0; --slot) {
            // The order matters: isDue may restart a pause, which a slot that is still cooling
            // down then uses up.
            if (!isDue(slot) || !Hero().IsSkillReady(slot)) continue;
            RunToPlayer(0);
            Hero().UseSkill(slot);
            return true;
        }
        return false;
    }

    void Attack() {
        // He saves the jump attack for when the player is casting; at other times TryJumpAttack is
        // not even asked, so its permit is kept.
        if (!PlayerMain().isSkill || !TryJumpAttack()) KeepAttacking();
    }
};

REGISTER_COMPONENT(PlayerAIPVP);

}  // namespace korvel
