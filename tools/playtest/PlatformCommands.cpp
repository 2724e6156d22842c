#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/ui/TextField.h"
#include "platform/local/LocalPlatform.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace korvel {
namespace {

// Takes "on" as the word for Outcome::ask, and otherwise the name of an outcome itself.
Outcome TakeOutcome(Arguments& arguments) {
    if (arguments.Accept("on")) return Outcome::ask;
    const std::optional<Outcome> outcome = EnumFromName<Outcome>(arguments.TakeText());
    if (!outcome) throw Failure("expected on, accept, cancel, fail or none");
    return *outcome;
}

void Ads(Playtest& /*test*/, Arguments& arguments) {
    LocalPlatform::Ins->SetAds(TakeOutcome(arguments));
}

void Purchase(Playtest& /*test*/, Arguments& arguments) {
    LocalPlatform::Ins->purchases->outcome = TakeOutcome(arguments);
}

void Social(Playtest& /*test*/, Arguments& arguments) {
    LocalPlatform::Ins->social->outcome = TakeOutcome(arguments);
}

void Opened(Playtest& /*test*/, Arguments& arguments) {
    const std::string expected = arguments.TakeText();
    const std::vector<std::string>& opened = LocalPlatform::Ins->links->opened;
    if (opened.empty()) throw Failure("no link was opened");
    // Only the latest link counts, so a script must check one before it opens the next.
    if (opened.back() != expected) throw Failure("the last link was " + opened.back());
}

/// The local server writes a forgotten password to an outbox in place of sending it.
void Outbox(Playtest& test, Arguments& /*arguments*/) {
    if (!TextField::Focused()) throw Failure("no text field has the keyboard");
    // A missing file reads as empty and so ends in the failure about the password below.
    const std::string outbox = ReadFile(DataFolder::PathOf("server/outbox.txt")).value_or("");
    constexpr std::string_view marker = "your new password is ";
    // Searches from the end, as the outbox may hold several mails and only the newest password is
    // wanted.
    const size_t found = outbox.rfind(marker);
    if (found == std::string::npos) throw Failure("the outbox holds no password");
    const size_t start = found + marker.size();
    // Takes the rest of the line. Without a line break the length is huge, and substr stops at the
    // end of the text.
    Input::Post(TypingEvent{.text = outbox.substr(start, outbox.find('\n', start) - start)});
    test.Step();
}

const Command commands[] = {
    {"ads OUTCOME", "until a relaunch: on, none, or with no card accept, cancel or fail", Ads},
    {"purchases OUTCOME", "on, or with no sheet accept, cancel or fail", Purchase},
    {"social OUTCOME", "the same for the social login", Social},
    {"outbox", "types the password that the local server last mailed", Outbox},
    {"opened ADDRESS", "fails unless this is the last link that the game opened", Opened},
};

}  // namespace
}  // namespace korvel
