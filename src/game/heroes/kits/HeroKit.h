#pragma once

#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/hero/PlayerControl.h"

namespace korvel {

class BattleScreen;
class BulletControl;
class Tween;

/// What the five kits share: the combo, and the means from which skills are made. A kit's `Learn`
/// ties what it does to the moments of its clips:
///     OnEvent(SkillClip(1), eventStart, [this] { Shoot(...); });
///     EndsSkill(SkillClip(1));
class HeroKit : public PlayerControl {
public:
    void Fields(FieldVisitor& field) override;

protected:
    /// The heroes for whom the screen or the camera joins in.
    enum class For { playersHero, allButOpponent, everyone };

    /// Called once. What it ties to a moment runs in that order, and before the combo's own steps.
    virtual void Learn() = 0;
    void OnDisable() override;

    // Clips

    /// For `OnEvent`.
    static inline const std::string anyClip = "*";
    /// Hits count from 1.
    const std::string& HitClip(int hit) const { return clips.atk.at(hit - 1); }
    /// Skills count from 1. Part 0 is the cast, and the others follow it.
    const std::string& SkillClip(int skill, int part = 0) const;

    // Moments

    void OnStart(const std::string& clip, Action action);
    void OnEvent(const std::string& clip, const std::string& event, Action action);
    /// For a looping skill, only at the end of the pass in which its time has run out.
    void OnComplete(const std::string& clip, Action action);
    /// Undoes what a skill has begun, if a catch or a restart cuts any skill short. Overlays,
    /// `LookAhead`, the hero's visibility, its body's tweens and `RunInSkill` are seen to already.
    void OnCutShort(Action action);

    // The commonest things to tie to them

    void StartsWithSound(const std::string& clip, TypeClip sound);
    /// The clip's move event pushes the hero forwards.
    void Pushes(const std::string& clip, Vec2 impulse);
    void EndsSkill(const std::string& clip);
    /// Draws the hero over the other fighters during its entrance and its death.
    void StandsOutOnEntryAndDeath();

    // Means

    /// An impulse, given for a hero who faces right.
    void AddForce(Vec2 impulse);
    /// A routine that ends if the skill is cut short.
    RoutineHandle RunInSkill(Routine routine);
    static Routine RepeatSound(TypeClip sound, int times, float pause);
    /// Raises normal hits by a share of the hero's attack. Of two casts, the first to end ends
    /// both.
    void StartAttackBuff(Node& aura, float share, float seconds);

    /// Takes an attack object from the pool, facing as the hero does, and makes it the hero's.
    template <class T = Node>
    T& SpawnAttack(const Template& source, Vec2 position, float angle = 0) {
        return LaunchAttack<T>(this, source, position, {angle, IsFlipChar()});
    }
    /// Flies straight ahead until it is `range` from the camera.
    BulletControl& Shoot(const Template& bullet, Vec2 position, float range);
    /// Flies one leg of `distance`; the angle counts upwards from straight ahead.
    BulletControl& ShootAtAngle(const Template& bullet, Vec2 position, float angle, float distance);
    /// The dark scar of a heavy blow.
    void SpawnImpact(Vec2 position);

    void ShowBuffIndicator(bool shown);
    /// One of the screen's at a time: `&BattleScreen::imgDark`.
    void ShowOverlay(For who, Ref<Node> BattleScreen::*which);
    void HideOverlay();
    /// Only if no other has taken its place meanwhile.
    void HideOverlay(Ref<Node> BattleScreen::*which);
    /// Slides the view the way that the hero faces, until `LookBack`.
    void LookAhead(For who);
    void LookBack();
    void BigShake(For who);
    // Between two fields of view, and never in the arena. The way back waits a second.
    Tween Zoom(For who, float from, float to, float seconds);
    void ZoomAndUnZoom(For who, float from, float to, float secondsThere, float secondsBack);
    bool IsAmong(For who) const;

    // The events of the hero's clips.
    std::string eventStart;
    std::string eventEnd;
    /// Chains the next hit of the combo, if it has been asked for by then.
    std::string eventCall;
    std::string eventMove;
    std::string eventMoveEnd;

    /// The push of each hit of the combo.
    std::array<Vec2, comboLength> velocityAtk{Vec2(2, 0)};
    std::vector<Ref<Node>> posCallEffectSkill;

private:
    enum class Moment { start, event, complete, cutShort };

    struct Cue {
        Moment moment;
        std::string clip;
        std::string event;
        Action action;
    };

    void OnCreate() final;
    void State_Start(const std::string& clip) final;
    void State_Event(const std::string& clip, const std::string& event) final;
    void State_Complete(const std::string& clip) final;
    void CleanUpSkill() final;

    void Fire(Moment moment, std::string_view clip = {}, std::string_view event = {});
    void LearnHit(int hit);
    void ChainAfter(int hit);
    void EndAttackBuff();

    std::vector<Cue> cues;
    std::vector<RoutineHandle> skillRoutines;
    Ref<Node> overlay;
    float viewOffset = 0;
    /// While the attack buff lasts.
    Ref<Node> buffAura;
};

}  // namespace korvel
