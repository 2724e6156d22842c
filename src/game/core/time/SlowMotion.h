#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// Runs the game at a fifth of its speed for a while. A pause holds its clock too.
class SlowMotion : public Component {
public:
    /// For `seconds` of real time. A second call starts afresh and replaces the callback.
    void DoSlowmotion(float seconds, Action callback = {});
    /// Back to full speed at once, without calling back.
    void Stop();

    bool IsShowing = false;

private:
    void LateUpdate() override;

    Action endSlowMotionCallback;
    float duration = 0;
    float timer = 0;
};

}  // namespace korvel
