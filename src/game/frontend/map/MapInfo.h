#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

class Image;
class Text;

/// A level's button on the map.
class MapInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Init(MapPosition newPlace, bool active, int star);
    /// Chooses a level for the next battle and opens its pre-level screen.
    static void Choose(MapPosition chosen);

private:
    void OnCreate() override;

    Ref<Text> txtlevel;
    Ref<Node> starRow;
    std::vector<Ref<Image>> imgStar;
    Ref<Node> lockSign;
    /// Not earned, and earned.
    std::vector<Picture> iconStar;
    MapPosition place;
};

}  // namespace korvel
