/*
 * Registers three component types whose code is in the header.
 */
#include "engine/render/Canvas.h"

namespace korvel {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Group);
REGISTER_COMPONENT(Clip);

}  // namespace korvel
