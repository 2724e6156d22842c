#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// The banner's place. It lies below the 1280x720 layout, and the whole game draws back to make
/// room for it, so it cannot cover anything.
class BannerStrip : public Component {
public:
    void Fields(FieldVisitor& field) override;

    bool shown = false;

private:
    void LateUpdate() override;

    Ref<Node> frame;
    float height = 0;
    float slideSeconds = 0.15f;
};

}  // namespace korvel
