#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/animation/figure/Figure.h"

namespace korvel {

/// One layer of a skeleton: the clip that it plays, how far that has come, and what follows.
class Track {
public:
    struct Request {
        /// None for an empty clip.
        const FigureClip* clip = nullptr;
        bool looped = false;
        float mixSeconds = 0;
    };

    void Start(Request request);
    /// Drops the clip, but keeps the pose that it last gave.
    void Hold();

    const FigureClip* Clip() const { return playing.clip; }
    /// Whether a clip is on its way; a loop always is.
    bool IsBusy() const;

    void Advance(float seconds);
    /// The time to the next key or the end of the pass; infinite with neither ahead.
    float TimeToNextStop() const;
    /// The next key whose time has come.
    const Cue* TakeCue();
    /// Whether a pass has ended, with all its keys taken.
    bool TakeCompletion();

    /// What the track makes of the pose beneath it.
    Pose Over(const Pose& base, const Rig& rig) const;
    /// The same in place; a track that shows nothing only takes the names off, without a copy.
    void LayOver(Pose& pose, const Rig& rig) const;
    /// Whether laying it over a pose would only take the names off.
    bool ShowsNothing() const { return !playing.clip && !mixedFrom && !(holding && shown); }
    /// Notes what was shown, for the next clip to blend from.
    void Remember(const Pose& pose) {
        shown = pose;
        namesNothing = false;
    }
    /// The same, taking the pose's memory in exchange for what it remembered before, which is left
    /// in `pose` to be written over.
    Pose& Keep(Pose& pose) {
        if (shown) {
            std::swap(*shown, pose);
        } else {
            shown = pose;
        }
        namesNothing = false;
        return *shown;
    }
    /// Notes that what was shown named nothing, as on a track that showed nothing. Its numbers
    /// then never count, so `like` is copied only to have a pose of the right shape at hand.
    void KeepNothing(const Pose& like) {
        if (!shown) shown = like;
        namesNothing = true;
    }
    const std::vector<int>& Trails() const { return trails; }

    std::deque<Request> queue;

private:
    float ClipTime() const;

    Request playing;
    /// From the start of the pass that `nextCue` is in, which may lag behind.
    float time = 0;
    float age = 0;
    size_t nextCue = 0;
    bool completed = false;
    bool holding = false;
    std::vector<int> trails;
    std::optional<Pose> shown;
    /// Whether `shown` stands for a pose that names nothing, whatever its numbers.
    bool namesNothing = false;
    std::optional<Pose> mixedFrom;
};

}  // namespace korvel
