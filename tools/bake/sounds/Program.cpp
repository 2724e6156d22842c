#include "bake/sounds/Program.h"

#include <glib.h>

#include <stdexcept>

namespace korvel::bake {

ProgramResult RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* errors = nullptr;
    g_autoptr(GError) failure = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &errors, &status, &failure)) {
        throw std::runtime_error(failure->message);
    }
    return {status == 0, std::string(output) + errors};
}

}  // namespace korvel::bake
