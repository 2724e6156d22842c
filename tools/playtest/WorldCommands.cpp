/*
 * Script commands that change the conditions around the game, such as its clock, network, data
 * folder and preferences. The handlers take their words from the arguments and act on the running
 * playtest or on global settings, and the table at the end ties each one to its usage and help
 * texts.
 */
#include "engine/base/Strings.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Terms.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace korvel {
namespace {

void Clock(Playtest& test, Arguments& arguments) {
    const std::string shift = arguments.TakeText();
    const std::map<char, int> secondsIn{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    // A sign, a number and a unit need at least three characters. The length is tested first, so
    // an empty shift never has its first or last character read.
    const bool wellFormed = shift.size() > 2 && (shift[0] == '+' || shift[0] == '-') &&
                            secondsIn.contains(shift.back());
    const auto count =
        wellFormed ? ParseNumber<double>(shift.substr(1, shift.size() - 2)) : std::nullopt;
    if (!count) throw Failure("expected a shift such as +25h, in s, m, h or d");
    // For +25h, the "25" between sign and unit adds 25 * 3600 = 90000 seconds; -2m takes off 120.
    test.environment.localSeconds +=
        (shift[0] == '+' ? *count : -*count) * secondsIn.at(shift.back());
}

void Network(Playtest& test, Arguments& arguments) {
    test.environment.reachable = arguments.TakeEither("on", "off");
}

void Away(Playtest& test, Arguments& arguments) {
    test.StayAway(arguments.TakeSeconds());
}

void Relaunch(Playtest& test, Arguments& /*arguments*/) {
    test.Relaunch();
}

void NewDevice(Playtest& test, Arguments& /*arguments*/) {
    test.RelaunchOnNewDevice();
}

void Pref(Playtest& /*test*/, Arguments& arguments) {
    const std::string key = arguments.TakeText();
    const Word value = arguments.TakeWord();
    // Quotes keep a number a string: 5 is stored as an int, "5" as text. An unquoted word that
    // does not parse as an int is stored as text too.
    const std::optional<int> number = value.quoted ? std::nullopt : ParseNumber<int>(value.text);
    if (number) {
        Prefs::SetInt(key, *number);
    } else {
        Prefs::SetString(key, value.text);
    }
}

void SwitchLanguage(Playtest& test, Arguments& arguments) {
    Terms::SetLanguage(arguments.TakeEither("en", "es") ? Language::English : Language::Spanish);
    test.Step();
}

const Command commands[] = {
    {"clock +25h", "moves the date and time", Clock},
    {"network on|off", "", Network},
    {"away SECONDS", "to the background and back", Away},
    {"relaunch", "quits and starts again on the same data folder", Relaunch},
    {"new-device", "the same on a fresh data folder, with the same local server", NewDevice},
    {"pref KEY VALUE", "sets a preference, to start from a later state", Pref},
    {"language en|es", "", SwitchLanguage},
};

}  // namespace
}  // namespace korvel
