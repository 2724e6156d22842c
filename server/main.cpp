#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "app/SystemEnvironment.h"
#include "engine/io/Resources.h"
#include "server/GameServer.h"

// The command line and the start report their own faults; what else may throw here, such as the
// random device, ends the server either way.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    using namespace korvel;
    const SystemEnvironment environment;
    server::ServerSetup setup{.clock = [&] { return environment.LocalSeconds(); },
                              .seed = std::random_device()()};

    CLI::App app(
        "Korvel's stand-in server, on loopback. Its application key comes from KORVEL_APP_KEY.",
        "korvel-server");
    app.add_option("--data-dir", setup.folder, "Where its database is kept")
        ->type_name("DIR")
        ->required();
    app.add_option("--port", setup.port, "0 takes any that is free")
        ->check(CLI::Range(0, 65535))
        ->required();
    app.add_option("--app-id", setup.appId)->type_name("ID")->required();
    CLI11_PARSE(app, argc, argv);

    const auto refuse = [](std::string_view reason) {
        fmt::print(stderr, "korvel-server: {}\n", reason);
        return 1;
    };
    const char* key = std::getenv("KORVEL_APP_KEY");
    if (!key || !*key) return refuse("KORVEL_APP_KEY is not set");
    setup.appKey = key;
    const Resources resources(Resources::DefaultFolder());
    if (!Resources::Has("online/rivals.json")) return refuse("the game's resources are missing");

    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    std::string problem;
    const auto running = server::GameServer::Start(setup, problem);
    if (!running) return refuse(problem);
    fmt::print("{}\n", running->Address());
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
}
