#pragma once

#include <string_view>

#include "engine/base/Service.h"

namespace korvel {

class Analytics : public Service<Analytics> {
public:
    /// An event without a parameter has an empty one.
    virtual void Record(std::string_view event, std::string_view parameter,
                        std::string_view value) = 0;
};

}  // namespace korvel
