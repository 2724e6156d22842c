/*
 * Turns off SDL's screen saver, which needs its video subsystem running.
 */
#include "engine/render/ScreenSaver.h"

#include <SDL_video.h>

namespace korvel {

void KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

}  // namespace korvel
