#pragma once

#include <algorithm>

namespace korvel {

/// When a hero may summon its pet: after twenty contacts, none of which count while the last
/// summon cools down.
class PetGauge {
public:
    /// False if the contact did not count.
    bool CountContact();
    void StartCoolDown();
    /// One second of the cool-down. The tick that finds no time left ends it.
    void Tick();

    /// What is still to be gathered, from 1 to 0.
    float Cover() const { return std::max(0.0f, 1 - progress); }
    bool IsReady() const { return Cover() <= 0; }
    bool IsCoolingDown() const { return coolingDown; }
    int SecondsLeft() const { return secondsLeft; }

private:
    float progress = 0;
    int secondsLeft = 0;
    bool coolingDown = false;
};

}  // namespace korvel
