#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/DamageController.h"
#include "game/battle/enemy/EnemyHealthBar.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/bosses/Boss.h"

namespace korvel {

/// The illusionist. She rains strikes on the ground, raises a shield when she is pressed, and
/// splits into two clones, whose health becomes hers when they merge again.
class Boss4 : public Boss {
public:
    void Fields(FieldVisitor& field) override {
        Boss::Fields(field);
        field("aniAtk2", aniAtk2, Names::Clip);
        field("aniSkill1", aniSkill1, Names::Clip);
        field("aniSkill3", aniSkill3, Names::Clip);
        field("attackSkill1", attackSkill1);
        field("posSkill", posSkill);
        field("effectSkill1", effectSkill1);
        field("effectSkill3", effectSkill3);
        field("effectAtk1", effectAtk1);
        field("posEffectAtk1", posEffectAtk1);
        field("effectDark", effectDark);
        field("cooldownSkill1", cooldownSkill1);
        field("cooldownSkill2", cooldownSkill2);
        field("cooldownSkill3", cooldownSkill3);
        field("cooldownAttack2", cooldownAttack2);
        field("isEnemyChild", isEnemyChild);
        field("offsetSkill1", offsetSkill1);
        field("ofssetAtk2", ofssetAtk2);
        field("durationSkill2", durationSkill2);
        field("durationSkill3", durationSkill3);
        field("EnemySkill2", EnemySkill2);
    }

    void Hide(bool hide) override {
        Boss::Hide(hide);
        parentHeal->node().SetActive(!hide);
        effectSkill3->SetActive(false);
        ani->look.fade = 0;
    }

private:
    static constexpr float headStart = 10;
    static constexpr int hitsForShield = 3;
    static constexpr float shieldedShare = 0.75f;
    static constexpr float reflectedShare = 0.05f;
    static constexpr float cloneShare = 0.8f;
    static constexpr float mergedShare = 0.6f;
    static constexpr float cloneSpacing = 1.5f;
    static constexpr float fadeSeconds = 1;
    static constexpr float fadeSteps = 10;
    static constexpr int clonesPerSplit = 2;

    void OnEnable() override {
        Boss::OnEnable();
        Hide(false);
        isReflect = false;
        canUsingSkill2 = true;
        cooldownSkill1.Restart(headStart);
        cooldownSkill2.Restart();
        cooldownSkill3.Restart(headStart);
    }

    void Decide(float distance) override {
        if (distance >= offsetSkill1) return Chase();
        FaceHero();
        if (!isEnemyChild && TrySkills()) return;
        if (distance >= offsetXAtt) {
            if (!TryMove(timeAttack, aniAtt, TypeClip::boss4Atk1)) Idle();
        } else if (distance >= ofssetAtk2) {
            if (!TryMove(cooldownAttack2, aniAtk2, TypeClip::boss4Atk2)) Idle();
        }
    }

    bool TrySkills() {
        if (TryMove(cooldownSkill1, aniSkill1, TypeClip::boss4Skill1)) return true;
        if (canUsingSkill2 && cooldownSkill2.IsReady()) {
            Run(Skill2());
            return true;
        }
        if (!canUsingSkill3 || !TryMove(cooldownSkill3, aniSkill3, TypeClip::boss4Skill3))
            return false;
        canUsingSkill3 = false;
        return true;
    }

    void OnStrike(const std::string& clip) override {
        if (clip == aniAtt) {
            attack = attackLevel;
            Launch(effectAtk1, posEffectAtk1->WorldPosition());
        } else if (clip == aniAtk2) {
            SetHitBox(0, true);
            GameManager::Ins->cameraControl->SmallShake();
            effectDark->Stop();
            effectDark->Play();
        } else if (clip == aniSkill1) {
            Run(Skill1());
        } else if (clip == aniSkill3) {
            Run(Shield());
        }
    }

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniAtk2) SetHitBox(0, false);
        Boss::OnClipEnd(clip);
    }

    /// Two passes of strikes over the ground points.
    Routine Skill1() {
        attack = SkillDamage(attackSkill1);
        for (size_t strike = 0; strike < 2 * posSkill.size(); ++strike) {
            LaunchAttack(this, effectSkill1, posSkill[strike % posSkill.size()]->WorldPosition());
            co_await Seconds(Random::Range(0.1f, 0.2f));
        }
        cooldownSkill1.Restart();
    }

    Routine Shield() {
        isReflect = true;
        effectSkill3->SetActive(true);
        co_await Seconds(durationSkill3);
        isReflect = false;
        effectSkill3->SetActive(false);
        cooldownSkill1.Restart();
        cooldownSkill3.Restart();
    }

    /// Ends a fade: back in the fight, or gone.
    void Show(bool shown) {
        ani->look.fade = 0;
        Hide(!shown);
    }

    /// Out of the fight for a second, while the figure thins out or takes shape. Unless it is to
    /// `reveal` itself, a figure that took shape waits to be shown.
    void Fade(bool out, bool reveal = true) {
        Hide(true);
        HitBoxesOff();
        Idle();
        ani->visible = true;
        ani->look.fade = out ? 0 : 1;
        // In ten even steps, each held a tenth of the fade.
        Tween::Value(*this, 0, 1, fadeSeconds,
                     [this, out](float done) {
                         const float steps = std::min(std::floor(done * fadeSteps), fadeSteps - 1);
                         ani->look.fade = out ? steps / fadeSteps : 1 - steps / fadeSteps;
                     })
            .Easing(Ease::linear)
            .OnComplete([this, out, reveal] {
                if (out || reveal) Show(!out);
            });
    }

    /// The split into two clones, who fight until they merge again.
    Routine Skill2() {
        canUsingSkill2 = false;
        // The wave waits for both clones from the moment she begins to vanish.
        GameManager::Ins->spawnManager->countEnemy += clonesPerSplit;
        Fade(true);
        co_await Seconds(fadeSeconds);

        std::vector<LifeRef<Boss4>> clones;
        for (const float offset : {0.0f, cloneSpacing}) {
            auto& clone = dynamic_cast<Boss4&>(
                Summon(EnemySkill2, EnemyType::boss4, node().position + Vec2(offset, 0), 0,
                       cloneShare * attackStart, cloneShare * currentHP, true));
            clone.Fade(false);
            clones.emplace_back(clone);
        }
        const float mergeAt = Time::Now() + fadeSeconds + durationSkill2;
        while (Time::Now() < mergeAt && LivingSummons() > 0) co_await NextFrame();
        co_await CheckSkill2(std::move(clones));
    }

    /// The merge, of those clones that are still standing.
    Routine CheckSkill2(std::vector<LifeRef<Boss4>> clones) {
        const auto isGone = [](const LifeRef<Boss4>& clone) { return !clone || !clone->IsAlive(); };
        std::erase_if(clones, isGone);
        for (const LifeRef<Boss4>& clone : clones) clone->Fade(true);
        co_await Seconds(fadeSeconds);

        std::erase_if(clones, isGone);
        float health = 0;
        for (const LifeRef<Boss4>& clone : clones) {
            health += clone->currentHP;
            node().position = clone->node().position;
            ObjectPool::Recycle(clone->node());
        }
        currentHP = std::max(1.0f, mergedShare * health);
        Fade(false, false);
        co_await Seconds(fadeSeconds);
        // A clone that fell was counted off by its own death; those that merged go as she is
        // back.
        GameManager::Ins->spawnManager->countEnemy -= static_cast<int>(clones.size());
        Show(true);

        parentHeal->Show(currentHP / hp);
        cooldownSkill2.Restart();
        canUsingSkill2 = true;
    }

    /// The shield softens a hit instead of turning it away, and sends a little of it back.
    void AttackTrigger(Collider& other) override {
        auto* source = other.node().Get<DamageController>();
        if (isDead || isHide || other.node().tag != Config::TAG_PLAYER_ATT || !source ||
            !source->characterController)
            return;
        DamageAttack hit = source->GetDamage();
        TakeDamage(hit);
        if (!isReflect) return;
        hit.damage = hit.damage * shieldedShare * reflectedShare;
        source->characterController->TakeDamage(hit);
    }

    void OnTakeDamage(const DamageAttack& hit) override {
        if (!hit.isSkill && ++countHit >= hitsForShield) {
            countHit = 0;
            canUsingSkill3 = true;
        }
        DamageAttack taken = hit;
        if (isReflect) taken.damage *= shieldedShare;
        Boss::OnTakeDamage(taken);
    }

    void Die() override {
        SoundManager::PlayClip(TypeClip::boss4Die);
        effectSkill3->SetActive(false);
        Boss::Die();
    }

    void EnemyDie() override {
        SoundManager::PlayClip(TypeClip::boss4Die);
        Boss::EnemyDie();
    }

    /// The melee attack.
    std::string aniAtk2;
    // The strikes, and the shield.
    std::string aniSkill1;
    std::string aniSkill3;
    float attackSkill1 = 0;
    std::vector<Ref<Node>> posSkill;
    Template effectSkill1;
    /// How the shield looks.
    Ref<Node> effectSkill3;
    Template effectAtk1;
    Ref<Node> posEffectAtk1;
    Ref<Particles> effectDark;
    Cooldown cooldownSkill1;
    Cooldown cooldownSkill2;
    Cooldown cooldownSkill3;
    Cooldown cooldownAttack2;
    /// A clone, which has no skills.
    bool isEnemyChild = false;
    /// She walks until she is this near.
    float offsetSkill1 = 4;
    /// Nearer than this she does not attack.
    float ofssetAtk2 = 1.5f;
    float durationSkill2 = 10;
    float durationSkill3 = 10;
    /// The clone.
    Template EnemySkill2;

    bool canUsingSkill2 = false;
    bool canUsingSkill3 = false;
};

REGISTER_COMPONENT(Boss4);

}  // namespace korvel
