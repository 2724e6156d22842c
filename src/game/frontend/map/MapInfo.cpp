/*
 * Draws a level's button as open or locked with its stars, and turns a click into the choice of
 * the next battle. Init can point the button at another level later, because the click handler
 * reads the place when it runs.
 */
#include "game/frontend/map/MapInfo.h"

#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/progress/MapControl.h"
#include "game/core/publisher/API.h"
#include "game/core/toolbox/Buttons.h"
#include "game/frontend/map/MissionTargetUI.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {
namespace {

void ReportFirstOpening(MapPosition place) {
    // Built from zero-based numbers, so the button labelled 2-5 is kept as "Stage1level4". Another
    // format would report each level once more.
    const std::string key = fmt::format("Stage{}level{}", place.stage, place.level);
    if (Prefs::GetInt(key) != 0) return;
    Prefs::SetInt(key, 1);
    API::LogEvent(fmt::format("Playing Stage {} level {}", place.stage, place.level));
}

}  // namespace

void MapInfo::Fields(FieldVisitor& field) {
    field("txtlevel", txtlevel);
    field("starRow", starRow);
    field("imgStar", imgStar);
    field("lockSign", lockSign);
    field("iconStar", iconStar);
}

void MapInfo::OnCreate() {
    Extension::OnClick(*node().Get<Button>(), *this, [this] { Choose(place); });
}

void MapInfo::Init(MapPosition newPlace, bool active, int star) {
    place = newPlace;
    node().Get<Button>()->interactable = active;
    txtlevel->SetText(fmt::format("{}-{}", place.stage + 1, place.level + 1));
    txtlevel->node().SetActive(active);
    starRow->SetActive(active);
    lockSign->SetActive(!active);
    // With two stars, pictures 0 and 1 get the earned icon and the rest the other.
    for (int i = 0; i < std::ssize(imgStar); ++i) imgStar[i]->image = iconStar.at(i < star ? 1 : 0);
}

void MapInfo::Choose(MapPosition chosen) {
    MapControl& choice = *MapControl::Ins;
    choice.modeGame = ModeGame::Campaign;
    choice.stage = chosen.stage;
    choice.SetLevel(chosen.level);
    // Shown after the choice is written, so the screen opens with this level in MapControl.
    CanvasMenu::Screen<MissionTargetUI>().Show();
    ReportFirstOpening(chosen);
}

REGISTER_COMPONENT(MapInfo);

}  // namespace korvel
