/*
 * Keeps a list of cues, each an action tied to a moment of a clip, and runs those that match as
 * the animation reports starts, events and ends. The list is filled once, on creation, first by
 * the kit's `Learn` and then by the combo, and is walked in that order. When a skill is cut short,
 * its routines stop and the shared effects are undone before the kit's own cut-short cues run.
 */
#include "game/heroes/kits/HeroKit.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Lists.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

void HeroKit::Fields(FieldVisitor& field) {
    PlayerControl::Fields(field);
    field("eventStart", eventStart, Names::Event);
    field("eventEnd", eventEnd, Names::Event);
    field("eventCall", eventCall, Names::Event);
    field("eventMove", eventMove, Names::Event);
    field("eventMoveEnd", eventMoveEnd, Names::Event);
    field("velocityAtk", velocityAtk);
    field("posCallEffectSkill", posCallEffectSkill);
}

void HeroKit::OnCreate() {
    PlayerControl::OnCreate();
    Learn();
    for (int hit = 1; hit <= comboLength; ++hit) LearnHit(hit);
}

// The attack buff outlives the skill that began it, so `CleanUpSkill` leaves it alone and it has
// to be ended here.
void HeroKit::OnDisable() {
    PlayerControl::OnDisable();
    CleanUpSkill();
    EndAttackBuff();
}

// The hero can turn from the start of a hit until it strikes.
void HeroKit::LearnHit(int hit) {
    const std::string& clip = HitClip(hit);
    OnStart(clip, [this] { canFlip = true; });
    OnEvent(clip, eventStart, [this] { canFlip = false; });
    OnEvent(clip, eventEnd, [this] { canFlip = false; });
    OnEvent(clip, eventCall, [this, hit] { ChainAfter(hit); });
    Pushes(clip, velocityAtk.at(hit - 1));
}

// At the call event of hit 2, a `countAttack` of 3 starts hit 3, while one of 2 lets the clip run
// out. The last hit has no successor and only locks turning.
void HeroKit::ChainAfter(int hit) {
    if (hit == comboLength) {
        canFlip = false;
    } else if (countAttack > hit) {
        isAttacking = true;
        SetAnimation(HitClip(hit + 1));
    }
}

// A part past the last gives the last clip, so a skill with a single clip returns its cast for
// part 1 too. The kits' `Problem` compares the two to find a missing clip.
const std::string& HeroKit::SkillClip(int skill, int part) const {
    return AtClamped(clips.aniSkill.at(skill - 1).nameSkill, part);
}

void HeroKit::State_Start(const std::string& clip) {
    Fire(Moment::start, clip);
}

void HeroKit::State_Event(const std::string& clip, const std::string& event) {
    // Stops the body before the cues run, so that a push tied to this same event is not wiped out.
    if (event == eventMoveEnd) rib->SetVelocity(Vec2(0));
    Fire(Moment::event, clip, event);
    Fire(Moment::event, anyClip, event);
}

void HeroKit::State_Complete(const std::string& clip) {
    PlayerControl::State_Complete(clip);
    // Read after the base class has run: while the flag is still set, the end of a pass is not the
    // end of the skill.
    if (!isSkillLoop) Fire(Moment::complete, clip);
}

void HeroKit::CleanUpSkill() {
    // The list is emptied before the first routine stops, so nothing can change it during the
    // loop.
    for (const RoutineHandle& routine : std::exchange(skillRoutines, {})) routine.Stop();
    Tween::Kill(*rib);
    ani->visible = true;
    HideOverlay();
    LookBack();
    Fire(Moment::cutShort);
}

void HeroKit::Fire(Moment moment, std::string_view clip, std::string_view event) {
    // An action must not tie new cues, since growing the list would invalidate this loop.
    for (const Cue& cue : cues) {
        if (cue.moment == moment && cue.clip == clip && cue.event == event) cue.action();
    }
}

void HeroKit::OnStart(const std::string& clip, Action action) {
    cues.push_back({Moment::start, clip, {}, std::move(action)});
}

void HeroKit::OnEvent(const std::string& clip, const std::string& event, Action action) {
    cues.push_back({Moment::event, clip, event, std::move(action)});
}

void HeroKit::OnComplete(const std::string& clip, Action action) {
    cues.push_back({Moment::complete, clip, {}, std::move(action)});
}

void HeroKit::OnCutShort(Action action) {
    cues.push_back({Moment::cutShort, {}, {}, std::move(action)});
}

void HeroKit::StartsWithSound(const std::string& clip, TypeClip sound) {
    OnStart(clip, [sound] { SoundManager::PlayClip(sound); });
}

void HeroKit::Pushes(const std::string& clip, Vec2 impulse) {
    OnEvent(clip, eventMove, [this, impulse] { AddForce(impulse); });
}

void HeroKit::EndsSkill(const std::string& clip) {
    // Cues tied to this clip's end before this one still find `isSkill` set, and those tied later
    // find it cleared.
    OnComplete(clip, [this] {
        isAttacking = isSkill = false;
        isCantMoveAttack = canFlip = true;
    });
}

void HeroKit::StandsOutOnEntryAndDeath() {
    OnStart(clips.aniStart, [this] { DrawInFront(true); });
    OnStart(clips.aniDie, [this] { DrawInFront(true); });
}

}  // namespace korvel
