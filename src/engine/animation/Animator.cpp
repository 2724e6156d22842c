/*
 * Lays sampled keyframes over a node. OnEnable rewinds and applies time 0, then LateUpdate
 * advances the time and applies again until the end. Position, angle and scale go on top of the
 * node's own, and OnDisable takes them off again, while tint, alpha and picture are overwritten
 * and stay as last painted.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"

namespace korvel {

REGISTER_COMPONENT(Animator);

template <class T>
bool Animator::Uses(std::optional<T> Key::*channel) const {
    return std::ranges::any_of(keys, [&](const Key& key) { return (key.*channel).has_value(); });
}

template <class T>
std::optional<T> Animator::Sample(std::optional<T> Key::*channel) const {
    const Key* last = nullptr;
    for (const Key& key : keys) {
        if (!(key.*channel)) continue;
        // `last` is at or before `time` and this key after it, so the divisor is above 0. Keys at
        // 1 and 3 at time 1.5 give a share of 0.25.
        if (key.at > time) {
            if (!last) return key.*channel;
            const float share = (time - last->at) / (key.at - last->at);
            return Lerp(*(last->*channel), *(key.*channel), Eased(key.ease, share));
        }
        last = &key;
    }
    return last ? last->*channel : std::nullopt;
}

void Animator::Key::Fields(FieldVisitor& field) {
    field("at", at);
    field("ease", ease);
    field("position", position);
    field("angle", angle);
    field("color", color);
    field("alpha", alpha);
    field("image", image);
    std::optional<Scale> given;
    field("scale", given);
    if (given) scale = given->factors;
}

void Animator::Fields(FieldVisitor& field) {
    field("key", keys);
    field("loop", loop);
    field("unscaled", unscaled);
    field("hideAtEnd", hideAtEnd);
}

std::string Animator::Problem() const {
    if (Length() <= 0) return "it needs a key later than 0";
    if (!std::ranges::is_sorted(keys, {}, &Key::at)) return "its keys are out of order";
    if (Uses(&Key::image) && !node().Get<Sprite>()) return "an image needs a Sprite on the node";
    if (node().Get<Graphic>()) return {};
    if (Uses(&Key::color)) return "a color needs a graphic on the node";
    if (Uses(&Key::alpha) && !node().Get<Group>())
        return "an alpha needs a graphic or a Group on the node";
    return {};
}

void Animator::OnEnable() {
    time = 0;
    finished = false;
    startedInFrame = Time::Frame();
    Apply();
}

void Animator::LateUpdate() {
    if (finished) return;
    // The frame that enabled it shows time 0, before any delta counts.
    if (Time::Frame() != startedInFrame) time += unscaled ? Time::RealDelta() : Time::Delta();
    // Keeps the time below Length, so a loop never finishes: 2.3 of 2 becomes 0.3.
    if (loop && Length() > 0) time = std::fmod(time, Length());
    Apply();
    finished = time >= Length();
    if (finished && hideAtEnd) node().SetActive(false);
}

void Animator::OnDisable() {
    Move(Vec2(0), 0);
    // A scale that others have set since the last Apply is left alone.
    if (std::exchange(shownScale, std::nullopt) == node().scale) node().scale = ownScale;
}

void Animator::Apply() {
    Move(Sample(&Key::position).value_or(Vec2(0)), Sample(&Key::angle).value_or(0));
    if (const auto factors = Sample(&Key::scale)) {
        // A scale other than the one last shown came from outside and is the new base: 2 shown as
        // 3, then set to 4, counts as 4.
        if (shownScale != node().scale) ownScale = node().scale;
        shownScale = node().scale = ownScale * *factors;
    }
    Paint();
}

void Animator::Move(Vec2 newOffset, float newTurn) {
    // Adds just the change, so moves by others survive: an offset going from 10 to 12 adds 2.
    node().position += newOffset - std::exchange(offset, newOffset);
    node().angle += newTurn - std::exchange(turn, newTurn);
}

void Animator::Paint() const {
    Graphic* graphic = node().Get<Graphic>();
    if (const auto color = Sample(&Key::color); color && graphic) graphic->color = *color;
    // Follows the color, which would overwrite the graphic's alpha.
    if (const auto alpha = Sample(&Key::alpha)) {
        if (Group* group = node().Get<Group>()) {
            group->alpha = *alpha;
        } else if (graphic) {
            graphic->color.a = *alpha;
        }
    }

    const Picture* shown = nullptr;
    for (const Key& key : keys) {
        // The first picture also shows before its time; later ones wait for theirs.
        if (key.image && (!shown || key.at <= time)) shown = &*key.image;
    }
    Sprite* sprite = shown ? node().Get<Sprite>() : nullptr;
    if (sprite && sprite->image != *shown) sprite->image = *shown;
}

}  // namespace korvel
