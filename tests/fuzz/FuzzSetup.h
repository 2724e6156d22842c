#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {
class Playtest;
}

/// What a fuzz target has before its first input. Every target gets a log that prints only errors,
/// and an abort on any error, since outside text must never cause one. A target then takes either
/// the bare services of `SetUp` or the running game of `Game`, never both.
namespace korvel::fuzz {

/// Makes any error in the log abort. `SetUp` and `Game` do it too.
void AbortOnLoggedError();

/// The game's resources and an empty data folder, for a target that reads text without the game.
void SetUp();
/// Removes everything that the last input left in the data folder.
void EmptyDataFolder();
/// The path of the data folder.
const std::string& DataFolderPath();

/// The whole game as a player runs it, off screen on a simulated clock, with its local server,
/// on a data folder of its own. Launched at the first call, and up to the first screen.
Playtest& Game();
/// Quits the game and removes the player's saves and preferences, as a fresh install has them;
/// the local server's database stays.
void ForgetSaves();
/// Puts bytes in the data folder of `Game` behind its back, while it is not running.
void PutGameFile(const std::string& file, std::string_view bytes);
/// What that file holds, or nothing.
std::optional<std::string> GameFile(const std::string& file);
/// Plays the script's lines as far as the first that cannot be carried out, as a player who gives
/// up there. An error in the game's log still aborts.
void Try(Playtest& game, std::initializer_list<std::string_view> lines);

/// The baked content that both kinds of target read.
std::string ResourceFolder();

inline std::string_view TextOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace korvel::fuzz
