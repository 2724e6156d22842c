#pragma once

namespace korvel {

class Component;

/// The side of a component that sizes or places nodes. Arrangers run at the end of each frame, the
/// deepest first, so that what is drawn and hit is always settled.
class Arranger {
public:
    virtual ~Arranger() = default;

    virtual void Arrange() = 0;

    /// The engine calls this. Game code needs it only to measure what it has just changed.
    static void SettleAll();

protected:
    /// Call from `OnEnable`, with the same object as a component. Lasts while it is live.
    void KeepArranged(Component& self);

private:
    bool enlisted = false;
};

}  // namespace korvel
