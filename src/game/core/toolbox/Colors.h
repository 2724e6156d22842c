#pragma once

#include "engine/render/Graphic.h"

namespace korvel::Extension {

/// Colours a text, an image, a sprite or any other graphic, if there is one.
inline void ChangeColor(const Ref<Graphic>& graphic, Color color) {
    if (graphic) graphic->color = color;
}

}  // namespace korvel::Extension
