#pragma once

#include "engine/io/Prefs.h"
#include "game/core/Config.h"

namespace korvel {

/// How far the player is through the tutorials. The numbers are stored and backed up.
enum class Onboarding { freshInstall, firstBattleOver, menuTutorial, done };

inline Onboarding CurrentOnboarding() {
    return static_cast<Onboarding>(Prefs::GetInt(Config::DataIntroStart));
}

inline void SetOnboarding(Onboarding state) {
    Prefs::SetInt(Config::DataIntroStart, static_cast<int>(state));
}

}  // namespace korvel
