#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

NAMED_ENUM(Ease, linear, step, inSine, outSine, inOutSine, inQuad, outQuad, inOutQuad, inCubic,
           outCubic, inOutCubic, inQuart, outQuart, inOutQuart, inQuint, outQuint, inOutQuint,
           inExpo, outExpo, inOutExpo, inCirc, outCirc, inOutCirc, inBack, outBack, inOutBack,
           inElastic, outElastic, inOutElastic, inBounce, outBounce, inOutBounce);

/// How far along a movement is after the share `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace korvel
