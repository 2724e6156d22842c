#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel {

class Playtest;

/// Ends the script, with the reason.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
};

/// The words of a script's line, taken from left to right. Taking a missing or unfit one fails.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool HasMore() const { return next < words.size(); }
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);

    Word TakeWord();
    std::string TakeText() { return TakeWord().text; }
    int TakeInt(int min, int max);
    float TakeSeconds();
    /// True for the first of two words, false for the second.
    bool TakeEither(std::string_view yes, std::string_view no);

private:
    std::vector<Word> words;
    size_t next = 0;
};

/// Defining one adds it to the script language. The usage begins with the command's name.
class Command {
public:
    using Handler = void (*)(Playtest&, Arguments&);

    Command(std::string usage, std::string help, Handler handler);

    static std::map<std::string, const Command*>& All();

    std::string usage;
    std::string help;
    Handler handler;
};

/// Carries out one line of a script.
void RunLine(Playtest& test, const std::string& line);

}  // namespace korvel
