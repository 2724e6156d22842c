#pragma once

#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace korvel {

/// Whether it is an http or https address, with no blank or control character in it.
bool IsWebAddress(std::string_view address);

/// Opens web pages outside the game.
class Links : public Service<Links> {
public:
    /// Refuses anything but a web address, since some come from outside.
    static void Open(const std::string& address);

private:
    virtual void Launch(const std::string& address) = 0;

protected:
    /// Its owner destroys it as the class it is.
    ~Links() = default;
};

}  // namespace korvel
