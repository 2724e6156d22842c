/*
 * Stores the flags first and loads the menu last, so that they are in place when its scene starts.
 */
#include "game/devtools/MenuShortcut.h"

#include "game/core/time/Dates.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/Onboarding.h"

namespace korvel {

void LoadMenuOnMap() {
    SetOnboarding(Onboarding::done);
    Prefs::SetInt(Config::FIRST_TIME, 1);
    MyUtils::SetCurrentDay("starterpack");
    *CanvasMenu::isStartScene = true;
    Scene::Load(Config::SCENE_MENU);
}

}  // namespace korvel
