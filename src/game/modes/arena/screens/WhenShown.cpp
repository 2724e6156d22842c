/*
 * Registers the component, whose behaviour lives entirely in its header.
 */
#include "game/modes/arena/screens/WhenShown.h"

namespace korvel {

REGISTER_COMPONENT(WhenShown);

}  // namespace korvel
