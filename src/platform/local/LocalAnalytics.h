#pragma once

#include "engine/scene/Component.h"
#include "platform/Analytics.h"

namespace korvel {

/// Writes the events of this run to a file in the data folder, a line each. Nothing is sent.
class LocalAnalytics : public Component, public Analytics {
public:
    static constexpr const char* file = "analytics.log";

    void Record(std::string_view event, std::string_view parameter,
                std::string_view value) override;

private:
    bool begun = false;
};

}  // namespace korvel
