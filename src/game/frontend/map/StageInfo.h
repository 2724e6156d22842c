#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

class Image;
class MapInfo;
struct DataListMap;

/// The map's level buttons and its marker. All stages share them.
class StageInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    void Show(DataListMap& progress, int stage);

    std::vector<Ref<MapInfo>> listLevel;

private:
    void PlaceMarker(const DataListMap& progress, int stage);

    Ref<Image> curTransformSelect;
    /// Ordinary, and for the great fights of the even and of the odd stages.
    std::vector<Picture> iconSelect;
};

}  // namespace korvel
