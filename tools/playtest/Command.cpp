/*
 * Turns one line of a script into a call of a command. Arguments splits the line into words,
 * RunLine finds the command by the first, and the handler takes the rest from left to right.
 * Commands enter themselves in a shared map when they are constructed. Anything wrong with the
 * line is thrown as a Failure.
 */
#include "playtest/Command.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "playtest/Playtest.h"

namespace korvel {

Arguments::Arguments(std::string_view line) {
    // A `#` starts a comment only where a word would begin: `a#b` stays one word, and a quoted
    // `"#1"` is kept.
    for (line = Trim(line); !line.empty() && line[0] != '#'; line = Trim(line)) {
        const bool quoted = line[0] == '"';
        if (quoted) line.remove_prefix(1);
        const size_t end = line.find_first_of(quoted ? "\"" : blanks);
        if (quoted && end == std::string_view::npos) throw Failure("a quote is not closed");
        // Whether it was quoted is remembered, because Accept never takes a quoted word for a
        // keyword.
        words.push_back({std::string(line.substr(0, end)), quoted});
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
}

bool Arguments::Accept(std::string_view word) {
    // On a mismatch the word stays in place, so that the caller can try another.
    if (!HasMore() || words[next].quoted || words[next].text != word) return false;
    ++next;
    return true;
}

Word Arguments::TakeWord() {
    if (!HasMore()) throw Failure("an argument is missing");
    return words[next++];
}

int Arguments::TakeInt(int min, int max) {
    const std::optional<int> number = ParseNumber<int>(TakeText());
    if (!number || *number < min || *number > max)
        throw Failure(fmt::format("expected a whole number from {} to {}", min, max));
    return *number;
}

float Arguments::TakeSeconds() {
    const std::optional<float> seconds = ParseNumber<float>(TakeText());
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    if (!seconds || !(*seconds >= 0)) throw Failure("expected a number of seconds");
    return *seconds;
}

bool Arguments::TakeEither(std::string_view yes, std::string_view no) {
    if (Accept(yes)) return true;
    if (Accept(no)) return false;
    throw Failure(fmt::format("expected {} or {}", yes, no));
}

Command::Command(std::string usage, std::string help, Handler handler)
    : usage(std::move(usage)), help(std::move(help)), handler(handler) {
    // The member is read, as the parameter of that name has been moved from. `potion ID N` is
    // entered under `potion`, and usage of a single word under the whole of it.
    All()[this->usage.substr(0, this->usage.find(' '))] = this;
}

std::map<std::string, const Command*>& Command::All() {
    // Made on first use, so that it exists for commands constructed during static initialisation,
    // whichever source comes first.
    static std::map<std::string, const Command*> commands;
    return commands;
}

void RunLine(Playtest& test, const std::string& line) {
    Arguments arguments(line);
    if (!arguments.HasMore()) return;
    const auto command = Command::All().find(arguments.TakeText());
    if (command == Command::All().end())
        throw Failure("there is no such command; --help lists them");
    command->second->handler(test, arguments);
    // Only the handler knows how many words it takes, so this comes after it, when the command has
    // already had its effect.
    if (arguments.HasMore()) throw Failure("too many arguments for: " + command->second->usage);
    test.FailOnLoggedError();
}

}  // namespace korvel
