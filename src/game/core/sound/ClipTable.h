#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "game/core/sound/TypeClip.h"

namespace korvel {

struct ClipModel {
    void Fields(FieldVisitor& field);

    /// The sound's name, "sounds/click". A row without one is silent.
    std::string clip;
    TypeClip type = TypeClip::start;
    TypeAudioGroup audioGroup = TypeAudioGroup::fx;
    /// 0 leaves it to the caller.
    float volume = 0;
    /// It never sounds twice at once.
    bool unRecycle = false;
};

/// Which sound each id plays.
struct ClipTable {
    static ClipTable Load();

    void Fields(FieldVisitor& field) { field("clips", clips); }

    /// The first row of this id, if any.
    const ClipModel* Find(TypeClip type) const;

    std::vector<ClipModel> clips;
};

}  // namespace korvel
