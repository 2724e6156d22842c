#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/online/publisher/MoregameInfor.h"

namespace korvel {

class Image;
class Text;

/// A tile that advertises another of the publisher's games each time it is shown.
class MoregameItemUi : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void ApplyMoregameInfor(const Picture& icon);

    /// Always shows the featured game.
    bool IsFeature = false;
    MoregameInfor Infor;
    bool IsLoading = false;

private:
    void OnEnable() override;
    Routine LoadMoregame();

    bool UseNativeSize = false;
    Ref<Image> IconView;
    /// Optional.
    Ref<Text> caption;
};

}  // namespace korvel
