#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// Keeps a player from escaping a lost arena fight by leaving the game or cutting the network.
/// A revenge fight is exempt.
class ArenaWatch : public Component {
public:
    /// What it costs to close the game during a fight.
    static constexpr int penalty = -50;

    static inline Ref<ArenaWatch> Ins;

    /// Above 0 while a fight that was left has not been settled with the server.
    static double TimeExitGame();
    static void SetTimeExitGame(double realSeconds);

    /// Starts watching the network, as a fight begins.
    void CheckAFK();
    void StopCheckAFK();

private:
    void OnCreate() override;
    void OnBackground(bool away) override;

    void CheckNetwork();
    Routine CountTimeAFK();

    RoutineHandle counter;
};

}  // namespace korvel
