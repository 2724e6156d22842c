#pragma once

#include "engine/base/Math.h"

/// Room below the layout. To show it, the window draws the whole game smaller; no coordinate
/// changes. Whoever asks for it paints over it, and over the margins that it opens at the sides.
namespace korvel::Footer {

float Height();
void SetHeight(float height);

/// What the window shows of the canvas's plane: the layout itself while there is no footer.
Rect ShownArea();

}  // namespace korvel::Footer
