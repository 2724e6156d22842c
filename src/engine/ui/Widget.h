#pragma once

#include "engine/render/Graphic.h"
#include "engine/ui/layout/Arranger.h"
#include "engine/ui/layout/AutoSize.h"

namespace korvel {

enum class ControlState { Normal, Hovered, Pressed, Disabled };

/// A graphic that fills its node's rectangle, on a canvas or in the world. Along an axis where the
/// node has no size, it gives the node its own.
class Widget : public Graphic, public Arranger {
public:
    /// Set by the control that it lies in. It shades what is drawn and leaves `color` alone.
    ControlState state = ControlState::Normal;

protected:
    void OnEnable() override { KeepArranged(*this); }

    Color Shade() const;
    /// How long a drawing unit is at this node.
    float Unit() const;

    AutoSize autoSize;
};

}  // namespace korvel
