/*
 * Hands the folder to the desktop as a file URL through SDL; a failure is only logged.
 */
#include "engine/io/FileBrowser.h"

#include <SDL.h>

#include <filesystem>

#include "engine/base/Log.h"

namespace korvel {

void ShowInFileBrowser(const std::string& folder) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) == "offscreen") return;
    // A file URL needs an absolute path.
    const std::string url = "file://" + std::filesystem::absolute(folder).string();
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot show {}: {}", folder, SDL_GetError());
}

}  // namespace korvel
