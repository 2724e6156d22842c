/*
 * Runs a program through GLib, waits for it to end and returns its success with all that it
 * printed.
 */
#include "bake/sounds/Program.h"

#include <glib.h>

#include <stdexcept>

namespace korvel::bake {

ProgramResult RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow from the arguments, which must stay unchanged until the program has
    // ended.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // With these GLib needs no fork, which is slow while other threads fill large bitmaps.
    const auto flags = static_cast<GSpawnFlags>(
        G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN | G_SPAWN_CLOEXEC_PIPES);
    g_autofree char* output = nullptr;
    g_autofree char* errors = nullptr;
    g_autoptr(GError) failure = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, flags, nullptr, nullptr, &output, &errors,
                      &status, &failure)) {
        throw std::runtime_error(failure->message);
    }
    // A program that ran but failed does not throw. Its status is nonzero, and the caller decides.
    return {status == 0, std::string(output) + errors};
}

}  // namespace korvel::bake
