/*
 * Plays a clip's posed keys as a continuous motion. The constructor turns neighbouring keys into
 * spans, each with its start pose, the change to the next key and a slope for either end, plus a
 * closing span from the last key back to the first. At finds the span for a time and Within blends
 * inside it, by the ease of the key it leads to or, without one, along a smooth curve. Nothing
 * changes after construction.
 */
#include "engine/animation/figure/Motion.h"

namespace korvel {
namespace {

void Add(Pose& pose, const Pose& change, float weight) {
    ForEachNumber(pose, change, [&](float& number, float step) { number += step * weight; });
}

/// The slope at a key between two others. It never makes the curve overshoot a key, so a foot
/// does not dip into the ground and a held pose stays still.
float SlopeBetween(float a, float b) {
    // The harmonic mean: 2 and 6 give 3, nearer the gentler one. Opposite directions or a
    // standstill give 0, which also avoids dividing by zero.
    return a * b > 0 ? 2 * a * b / (a + b) : 0;
}

/// What any key of a clip names is the clip's from start to end.
void ShareNames(const Rig& rig, std::vector<PosedKey>& keys) {
    const auto namedByAny = [&](const auto& isNamed) {
        return std::ranges::any_of(keys, isNamed, &PosedKey::pose);
    };
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        const bool named = namedByAny([&](const Pose& pose) { return pose.bones[i].named; });
        for (PosedKey& key : keys) key.pose.bones[i].named = named;
    }
    for (size_t i = 0; i < rig.limbs.size(); ++i) {
        const bool named = namedByAny([&](const Pose& pose) { return pose.limbs[i].named; });
        for (PosedKey& key : keys) key.pose.limbs[i].named = named;
    }
}

}  // namespace

Motion::Motion(const Rig& rig, std::vector<PosedKey> keys, float length) : length(length) {
    if (keys.empty()) keys.push_back({0, rig.RestPose(), Ease::linear});
    ShareNames(rig, keys);
    // Done before any pose is copied, so `first`, `last` and the spans all hold the poses as Reach
    // leaves them.
    for (PosedKey& key : keys) rig.Reach(key.pose);
    first = keys.front().pose;
    last = keys.back().pose;
    firstTime = keys.front().time;
    lastTime = keys.back().time;
    cycle = !keys.front().ease;

    for (size_t i = 1; i < keys.size(); ++i)
        AddSpan(rig, keys[i - 1], keys[i], keys[i].time - keys[i - 1].time);
    // Counted before the closing span is added, so that At can tell whether there is one.
    openSpans = spans.size();
    // Runs over the end of the clip: with length 1 and keys from 0.1 to 0.8 it lasts 0.3.
    AddSpan(rig, keys.back(), keys.front(), length - lastTime + firstTime);
    // Needs all spans in place. The indices wrap, so the first span and the last one are
    // neighbours.
    for (size_t i = 0, count = spans.size(); i < count; ++i) {
        spans[i].slopeIn = SlopeAgainst(spans[i], spans[(i + count - 1) % count]);
        spans[i].slopeOut = SlopeAgainst(spans[i], spans[(i + 1) % count]);
    }
}

void Motion::AddSpan(const Rig& rig, const PosedKey& from, const PosedKey& to, float duration) {
    // Keys at the same time get no span between them, so the pose jumps there. This also keeps
    // later divisions by the duration from zero.
    if (duration <= 0) return;
    Span span{from.time, duration, to.ease, from.pose, to.pose};
    rig.MatchTurns(span.from, span.change);
    for (size_t i = 0; i < rig.limbs.size(); ++i)
        KeepSharedReach(span.from.limbs[i], to.pose.limbs[i]);
    // Until here `change` held the end pose, which the matching above needs; now it becomes the
    // difference from the start.
    Add(span.change, span.from, -1);
    spans.push_back(std::move(span));
}

std::vector<float> Motion::KeyTimes() const {
    std::vector<float> times;
    for (size_t i = 0; i < openSpans; ++i) times.push_back(spans[i].start);
    times.push_back(lastTime);
    return times;
}

Pose Motion::At(float time, bool looped) const {
    Pose pose;
    At(time, looped, pose);
    return pose;
}

void Motion::At(float time, bool looped, Pose& into) const {
    const bool closes = looped && spans.size() > openSpans;
    if (time < firstTime) {
        if (!closes) {
            into = first;
            return;
        }
        // The time before the first key belongs to the end of the closing span: with length 1,
        // 0.05 is looked up as 1.05.
        time += length;
    }
    if (time >= lastTime && !closes) {
        into = last;
        return;
    }
    // There is a span here: without any, `closes` is false and the first and last times are equal,
    // so one of the returns above was taken.
    size_t index = spans.size() - 1;
    while (index > 0 && spans[index].start > time) --index;
    Within(index, Clamp01((time - spans[index].start) / spans[index].duration), looped, into);
}

void Motion::Within(size_t index, float share, bool looped, Pose& into) const {
    const Span& span = spans[index];
    into = span.from;
    if (span.ease) return Add(into, span.change, Eased(*span.ease, share));
    // A cubic Hermite curve.
    const float rest = 1 - share;
    // When not looped, the closing span does not count, and the motion starts and ends with a
    // slope of 0.
    const size_t count = looped ? spans.size() : openSpans;
    Add(into, span.change, share * share * (3 - 2 * share));
    if (looped || index > 0) Add(into, span.slopeIn, share * rest * rest);
    if (looped || index + 1 < count) Add(into, span.slopeOut, -share * share * rest);
}

Pose Motion::SlopeAgainst(const Span& span, const Span& neighbour) {
    Pose slope = span.change;
    ForEachNumber(slope, span.change, neighbour.change, [&](float& number, float own, float other) {
        // Brings the neighbour's change to this span's duration first. A change of 4 in 1 second
        // beside 6 in 0.5 compares 4 with 12 and gives 6; seen from the neighbour it is 3 in half
        // the time, the same speed, so there is no kink at the key.
        number = SlopeBetween(own, other * span.duration / neighbour.duration);
    });
    return slope;
}

}  // namespace korvel
