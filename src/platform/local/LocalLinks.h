#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Links.h"

namespace korvel {

/// Hands addresses to the desktop's browser, or only notes them.
class LocalLinks : public Component, public Links {
public:
    bool usesBrowser = false;
    /// What would have been opened, while the browser is not used.
    std::vector<std::string> opened;

private:
    void Launch(const std::string& address) override;
};

}  // namespace korvel
