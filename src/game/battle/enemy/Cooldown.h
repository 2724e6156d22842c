#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Time.h"

namespace korvel {

/// The pause between two uses of a move. A tree gives its seconds; it runs on through the pool.
struct Cooldown {
    bool IsReady() const { return Time::Now() >= last + seconds; }
    void Restart(float secondsAgo = 0) { last = Time::Now() - secondsAgo; }
    void MakeReady() { last = -seconds; }

    float seconds = 0;
    /// The game time that it counts from.
    float last = 0;
};

inline void VisitField(FieldVisitor& field, Cooldown& cooldown) {
    field.Value(cooldown.seconds);
}

}  // namespace korvel
