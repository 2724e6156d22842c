/*
 * Command line entry to the playtest, which runs either a script, from a file or standard input,
 * or the automatic campaign. Main fills one setup from the options, picks and locks the data
 * folder, and hands the setup to RunScript or PlayCampaign. Both own their Playtest, launch the
 * game before using it, and turn a Failure into a message on stderr and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/DataFolderLock.h"
#include "engine/io/Resources.h"
#include "engine/io/TemporaryFolder.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/campaign/CampaignRun.h"

namespace korvel {
namespace {

std::string CommandHelp() {
    std::string help =
        "Commands, one a line. A TARGET is a visible text in double quotes, or a node's name or "
        "path.\n";
    for (const auto& [name, command] : Command::All())
        help += fmt::format("  {:<36}{}\n", command->usage, command->help);
    return help;
}

int RunScript(const PlaytestSetup& setup, std::istream& script, const std::string& scriptName) {
    Playtest test(setup);
    int lineNumber = 0;
    // Names the step in progress for the error report. A failure in the third line of a script
    // prints 3 and that line's text; one during the launch prints 0 and "starting".
    std::string doing = "starting";
    try {
        test.Relaunch();
        while (std::getline(script, doing)) {
            ++lineNumber;
            RunLine(test, doing);
            std::fflush(stdout);
        }
        doing = "quitting";
        test.Finish();
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}:{}: {}: {}\n", scriptName, lineNumber, doing, failure.what());
        return 1;
    }
    return 0;
}

int PlayCampaign(const PlaytestSetup& setup, const CampaignSetup& campaign) {
    Playtest test(setup);
    try {
        test.Relaunch();
        const bool cleared = RunCampaign(test, campaign);
        test.Finish();
        // Giving up at a level also ends with status 1, though nothing was thrown.
        return cleared ? 0 : 1;
    } catch (const Failure& failure) {
        fmt::print(stderr, "campaign: {}\n", failure.what());
        return 1;
    }
}

// The options write straight into the campaign given, so it must outlive the parsing.
CLI::App& AddCampaignCommand(CLI::App& app, CampaignSetup& campaign) {
    CLI::App& command = *app.add_subcommand("campaign", "Plays level after level on auto-fight");
    // Fallthrough lets the main options, such as --seed, stand after the subcommand. A subcommand
    // inherits its parent's footer, here the list of script commands, so it is emptied.
    command.fallthrough()->footer("");
    command.add_option("--hero", campaign.hero)->check(CLI::Range(1, 5));
    // The upper limit is the default, the whole campaign, read before parsing can change it.
    command.add_option("--to", campaign.lastLevel)->check(CLI::Range(1, campaign.lastLevel));
    // Giving the flag stores false, so spending stays on unless the flag is present.
    command.add_flag("--no-spend{false}", campaign.spends,
                     "Keep the first weapon, and buy nothing");
    return command;
}

int Main(int argc, char** argv) {
    PlaytestSetup setup{
        .game = {.engine = {.resourceFolder = Resources::DefaultFolder(), .seed = 1}}};
    // A reference, so that the options and the folder set through it reach the setup that is
    // handed on.
    EngineSetup& engine = setup.game.engine;
    std::string scriptFile;
    bool verbose = false;

    CLI::App app("Plays Korvel off screen, from a script or standard input.", "korvel-playtest");
    app.add_option("SCRIPT", scriptFile)->check(CLI::ExistingFile);
    app.add_option("--data-dir", engine.dataFolder, "Default: a fresh temporary folder")
        ->type_name("DIR");
    app.add_option("--seed", engine.seed, "The same seed and script give the same run");
    app.add_option("--fps", setup.fps, "Frames in a simulated second")->check(CLI::Range(10, 1000));
    app.add_option("--height", setup.height, "Of screenshots, in pixels")
        ->check(CLI::Range(180, 2160));
    app.add_flag("--dev", setup.game.developer, "Open the developer panels");
    app.add_flag("--verbose", verbose, "Print the game's whole log");
    app.footer(CommandHelp());
    CampaignSetup campaign;
    const CLI::App& campaignCommand = AddCampaignCommand(app, campaign);
    // Help and wrong arguments return from Main here, before a folder is made or locked.
    CLI11_PARSE(app, argc, argv);
    Log::SetThreshold(verbose ? Log::Level::Debug : Log::Level::Warning);

    // Lives until Main returns, so the temporary folder outlasts the game and also the lock, which
    // is declared later and so is destroyed first.
    std::optional<TemporaryFolder> freshFolder;
    if (engine.dataFolder.empty()) engine.dataFolder = freshFolder.emplace().Path();
    engine.syncWrites = !freshFolder;
    const DataFolderLock lock(engine.dataFolder);
    if (!lock.Problem().empty()) {
        fmt::print(stderr, "korvel-playtest: {}\n", lock.Problem());
        return 1;
    }

    // The subcommand takes precedence: a script named beside it is not read.
    if (campaignCommand.parsed()) return PlayCampaign(setup, campaign);
    if (scriptFile.empty()) return RunScript(setup, std::cin, "input");
    std::ifstream script(scriptFile);
    return RunScript(setup, script, scriptFile);
}

}  // namespace
}  // namespace korvel

// A fault that throws ends a run, which is the report it needs.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    return korvel::Main(argc, argv);
}
