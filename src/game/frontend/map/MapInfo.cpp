#include "game/frontend/map/MapInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/progress/MapControl.h"
#include "game/core/toolbox/Buttons.h"

namespace korvel {

void MapInfo::Fields(FieldVisitor& field) {
    field("txtlevel", txtlevel);
    field("starRow", starRow);
    field("imgStar", imgStar);
    field("lockSign", lockSign);
    field("iconStar", iconStar);
}

void MapInfo::OnCreate() {
    Extension::OnClick(*node().Get<Button>(), *this, [this] { OnClickBtn(); });
}

void MapInfo::Init(MapPosition newPlace, bool active, int star) {
    place = newPlace;
    node().Get<Button>()->interactable = active;
    txtlevel->SetText(fmt::format("{}-{}", place.stage + 1, place.level + 1));
    txtlevel->node().SetActive(active);
    starRow->SetActive(active);
    lockSign->SetActive(!active);
    for (int i = 0; i < std::ssize(imgStar); ++i) imgStar[i]->image = iconStar.at(i < star ? 1 : 0);
}

void MapInfo::OnClickBtn() const {
    MapControl& choice = *MapControl::Ins;
    choice.modeGame = ModeGame::Campaign;
    choice.stage = place.stage;
    choice.SetLevel(place.level);
}

REGISTER_COMPONENT(MapInfo);

}  // namespace korvel
