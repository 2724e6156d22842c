/*
 * Either notes an address in `opened` or passes it to SDL, logging a warning if SDL reports an
 * error.
 */
#include "platform/local/LocalLinks.h"

#include <SDL.h>

namespace korvel {

void LocalLinks::Launch(const std::string& address) {
    if (!usesBrowser) {
        opened.push_back(address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }
}

REGISTER_COMPONENT(LocalLinks);

}  // namespace korvel
