#pragma once

#include <cstdint>

namespace korvel {

/// A handle on one playing of a sound. Once that is over, and for a handle made by default, every
/// operation does nothing.
class Voice {
public:
    Voice() = default;

    /// Also true while it is muted or paused.
    bool IsPlaying() const;
    void Stop() const;

    /// From 0 to 1; 0 once it is over.
    float Volume() const;
    void SetVolume(float volume) const;
    /// A muted voice goes on in silence, and keeps its volume.
    void SetMuted(bool muted) const;
    void SetPaused(bool paused) const;

private:
    friend class Audio;

    explicit Voice(uint64_t id) : id(id) {}

    uint64_t id = 0;
};

}  // namespace korvel
