#include "platform/local/LocalPlatform.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace korvel {
namespace {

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
    if (opened.back() != expected) throw Failure("the last link was " + opened.back());
}

const Command commands[] = {
    {"ads OUTCOME", "until a relaunch: on, none, or with no card accept, cancel or fail", Ads},
    {"purchases OUTCOME", "on, or with no sheet accept, cancel or fail", Purchase},
    {"social OUTCOME", "the same for the social login", Social},
    {"opened ADDRESS", "fails unless this is the last link that the game opened", Opened},
};

}  // namespace
}  // namespace korvel
