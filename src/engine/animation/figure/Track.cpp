/*
 * Runs one request at a time and lays its pose over another, fading from what was shown before.
 * Advancing only moves the clocks; cues and completion are then taken one call at a time. Take the
 * due cues before the completion, since a loop's completion starts the cue list again.
 */
#include "engine/animation/figure/Track.h"

namespace korvel {
namespace {

/// Frame times that should add up to a key's time may fall just short of it.
constexpr float tolerance = 1e-5f;

}  // namespace

void Track::Start(Request request) {
    const bool followsEmptyClip = !playing.clip && age == 0;
    // A clip started at the same moment as an empty request inherits the longer fade: 0.3 seconds
    // before 0.1 stays 0.3.
    if (followsEmptyClip) request.mixSeconds = std::max(request.mixSeconds, playing.mixSeconds);
    playing = request;
    // `time` is wound back by each loop, while `age` runs on and drives the fade.
    time = age = 0;
    nextCue = 0;
    completed = holding = false;
    trails.clear();
    mixedFrom = request.mixSeconds > 0 ? shown : std::nullopt;
    if (mixedFrom && namesNothing) Unname(*mixedFrom);
}

void Track::Hold() {
    // Cleared first, so that no earlier fade is carried over; `holding` is set last because
    // starting resets it.
    playing = {};
    Start({});
    holding = true;
}

bool Track::IsBusy() const {
    return playing.clip ? !completed : age < playing.mixSeconds;
}

void Track::Advance(float seconds) {
    time += seconds;
    age += seconds;
    if (age >= playing.mixSeconds) mixedFrom.reset();
}

float Track::TimeToNextStop() const {
    if (!playing.clip || completed) return INFINITY;
    const std::vector<Cue>& cues = playing.clip->cues;
    const float stop = nextCue < cues.size() ? cues[nextCue].time : playing.clip->length;
    // A stop already due gives INFINITY, not 0; it waits to be taken.
    return stop > time + tolerance ? stop - time : INFINITY;
}

const Cue* Track::TakeCue() {
    if (!playing.clip || nextCue == playing.clip->cues.size()) return nullptr;
    const Cue& cue = playing.clip->cues[nextCue];
    if (cue.time > time + tolerance) return nullptr;
    ++nextCue;
    if (cue.trails) trails = *cue.trails;
    return &cue;
}

bool Track::TakeCompletion() {
    if (!playing.clip || completed || playing.clip->length > time + tolerance) return false;
    completed = !playing.looped;
    if (playing.looped) {
        // Keeps the overshoot: at 1.04 in a clip of 1 second, the next round begins at 0.04. The
        // tolerance may let `time` be slightly short, hence the floor at 0.
        time = std::max(0.0f, time - playing.clip->length);
        nextCue = 0;
    } else {
        trails.clear();
    }
    return true;
}

float Track::ClipTime() const {
    const float length = playing.clip->length;
    if (playing.looped && time > length + tolerance) return std::fmod(time, length);
    return std::min(time, length);
}

void Track::LayOver(Pose& pose, const Rig& rig) const {
    // Scratch poses, whose memory serves every figure in turn.
    static Pose sampled;
    static Pose mixed;
    const auto layOver = [&](Pose& onto, const Pose& top) {
        OverlayOnto(onto, top);
        rig.Reach(onto);
    };
    if (holding && shown) {
        if (!namesNothing) return layOver(pose, *shown);
        // Laid over, a pose that names nothing only takes the names off.
        Unname(pose);
        return rig.Reach(pose);
    }
    if (mixedFrom) {
        // The old pose goes over the same base as the new one, so the fade is between two complete
        // poses.
        mixed = pose;
        layOver(mixed, *mixedFrom);
    }
    if (playing.clip) {
        playing.clip->motion.At(ClipTime(), playing.looped, sampled);
        layOver(pose, sampled);
    } else {
        Unname(pose);
    }
    if (!mixedFrom) return;
    // `mixedFrom` exists only while `age` is below a positive `mixSeconds`, so the division holds.
    // Blended angles would miss a target both poses share, so the limbs reach again.
    pose = Mix(mixed, std::move(pose), Eased(Ease::outSine, age / playing.mixSeconds));
    rig.Reach(pose);
}

Pose Track::Over(const Pose& base, const Rig& rig) const {
    Pose pose = base;
    LayOver(pose, rig);
    return pose;
}

}  // namespace korvel
