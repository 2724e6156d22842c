#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace korvel {

class Image;
class PlayerControl;
class Text;

/// Keeps one buff on a hero for a time, and shows meanwhile how much of that is left.
class BuffTimer : public Component {
public:
    /// Puts a buff on a hero, or takes it off.
    using Effect = void (*)(PlayerControl& hero, bool on);

    void Fields(FieldVisitor& field) override;

    /// Starts over if it is running. The effect is put on anew in every frame, so it holds over
    /// whatever else changes the same thing.
    void Begin(PlayerControl& target, float seconds, Effect newEffect);
    /// Ends it now, if it is running.
    void Finish();

private:
    void Hold(float elapsed, float seconds);

    Ref<Image> bar;
    Ref<Text> secondsLeft;

    Ref<PlayerControl> hero;
    Effect effect = nullptr;
    Tween timer;
};

}  // namespace korvel
