#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

/// What a daily reward pays.
NAMED_ENUM(TypeDailyGift, coin, gem, item, bosster, itemAll, stone);

}  // namespace korvel
