#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace korvel {

class SystemSheet;

/// How a local service answers. With `ask` the player decides, on its sheet; the next three answer
/// by themselves a frame later, and with `none` it has nothing to offer.
NAMED_ENUM(Outcome, ask, accept, cancel, fail, none);

/// Base of the stand-ins for services that a desktop does not have.
class LocalService : public Component {
public:
    Outcome outcome = Outcome::ask;

protected:
    /// In the next frame, even while the game is paused.
    void Later(Action action);
    /// Answers `accept`, `cancel` or `fail`. It fails while an earlier question is still open.
    void Decide(SystemSheet& sheet, std::function<void(Outcome)> onAnswer);
    bool IsDeciding() const { return deciding; }

private:
    bool deciding = false;
};

}  // namespace korvel
