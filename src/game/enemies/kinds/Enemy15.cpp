/*
 * Runs a caster whose moves hang on clip events: starting a move just plays a clip, and the strike
 * event inside that clip runs the routine that summons raiders or sends swords. The dodge is a
 * separate chain: Evades plays aniFlash1, the end of that clip shifts the body and plays
 * aniFlash2, and the end of that closes the move. cantMove is set when the chain starts and
 * cleared at its halfway point, which keeps a second hit from restarting the vanishing.
 */
#include "engine/base/Random.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/EnemyCloseFight.h"
#include "game/enemies/attacks/Enemy15Skill.h"

namespace korvel {

/// The sorcerer: keeps raiders about it, sends three swords at a time, and blinks past many a hit.
class Enemy15 : public EnemyCloseFight {
public:
    void Fields(FieldVisitor& field) override {
        EnemyCloseFight::Fields(field);
        field("aniFlash1", aniFlash1, Names::Clip);
        field("aniFlash2", aniFlash2, Names::Clip);
        field("aniSkill", aniSkill, Names::Clip);
        field("prefabAtk1", prefabAtk1);
        field("posCallAtk1", posCallAtk1);
        field("cooldownSkill", cooldownSkill);
    }

    /// Starts a dodge, unless one is running.
    void Skill() {
        if (!std::exchange(cantMove, true)) PlayOnce(aniFlash1);
    }

private:
    static constexpr float dodgeChance = 0.4f;
    static constexpr int swordCount = 3;
    static constexpr float interval = 0.5f;

    // Refuses while a raider from an earlier cast still lives, so groups don't pile up. The
    // cooldown is restarted at the strike and not here, so a cast cut short before its strike
    // leaves the cooldown ready.
    bool TrySkill(float /*distance*/) override {
        if (!cooldownSkill.IsReady() || LivingSummons() > 0) return false;
        StartMove(aniSkill);
        return true;
    }

    bool BacksOff(float /*distance*/) override { return false; }

    void OnStrike(const std::string& clip) override {
        if (clip == aniSkill) {
            SoundManager::PlayClip(TypeClip::enemy15Skill);
            cooldownSkill.Restart();
            Run(ISkill());
        } else if (clip == aniAtt) {
            SoundManager::PlayClip(typeClipAtk);
            timeAttack.Restart();
            Run(IAttack());
        }
    }

    void OnStrikeEnd(const std::string& clip) override { OnMoveEndEvent(clip); }
    void OnMoveEvent(const std::string& /*clip*/) override {}

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniFlash1) {
            // Shifts it 3 to 5 units towards the hero's side, which may carry it past: with the
            // hero 2 units to the right, it comes out 1 to 3 units beyond.
            node().Move({Random::Range(3.0f, 5.0f) * (ToHero().x > 0 ? 1.0f : -1.0f), 0});
            PlayOnce(aniFlash2);
            cantMove = false;
        } else if (clip == aniAtt || clip == aniSkill || clip == aniFlash2) {
            EndMove();
        }
    }

    bool Evades(const DamageAttack& /*hit*/) override {
        // A throw of 0.3 dodges, one of 0.7 takes the hit. A hit during a running dodge can count
        // as evaded too, though Skill then starts nothing new.
        if (Random::Range(0.0f, 1.0f) > dodgeChance) return false;
        Skill();
        return true;
    }

    // Two or three raiders. It stops at its death, or a raider could come after the wave has ended.
    Routine ISkill() {
        for (int left = Random::Range(2, 4); left > 0 && !isDead; --left) {
            const GameManager& hub = *GameManager::Ins;
            // The upper bound is left out for whole numbers, so the sideways offset is -2, -1, 0
            // or 1.
            const Vec2 place{
                posCallSkill->WorldPosition().x + static_cast<float>(Random::Range(-2, 2)),
                hub.spawnManager->GetPosFround().y};
            const Template raider = hub.enemyPrefab->GetEnemy(EnemyType::enemy1, false);
            hub.spawnManager->ShowArrival(Summon(raider, EnemyType::enemy1, place));
            co_await Seconds(interval);
        }
    }

    /// Three swords, one after the other.
    Routine IAttack() {
        for (int sword = 0; sword < swordCount; ++sword) {
            // Worked out anew for each sword, so a hero who crosses over during the half second
            // between two swords changes the angle of the next.
            const Rotation awayFromHero{.angle = ToHero().x > 0 ? 0.0f : 90.0f};
            LaunchAttack<Enemy15Skill>(this, prefabAtk1, posCallAtk1->WorldPosition(), awayFromHero)
                .Show(Hero().node());
            co_await Seconds(interval);
        }
    }

    // Vanishing, and appearing again.
    std::string aniFlash1;
    std::string aniFlash2;
    /// The summons.
    std::string aniSkill;
    Template prefabAtk1;
    Ref<Node> posCallAtk1;
    Cooldown cooldownSkill{5};
};

REGISTER_COMPONENT(Enemy15);

}  // namespace korvel
