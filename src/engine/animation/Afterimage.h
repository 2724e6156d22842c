#pragma once

#include "engine/render/Graphic.h"

namespace korvel {

/// Leaves fading copies of the skeleton on its node behind it.
class Afterimage : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    void Draw(Painter& painter) override;

    /// Switching it off lets the copies that there are fade out.
    bool on = false;
};

}  // namespace korvel
