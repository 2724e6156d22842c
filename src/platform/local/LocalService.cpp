/*
 * Gives local services their delayed answers and their one open question at a time. `Decide`
 * either opens the sheet or answers from the preset outcome through `Later`.
 */
#include "platform/local/LocalService.h"

#include "platform/local/SystemSheet.h"

namespace korvel {
namespace {

Routine InNextFrame(Action action) {
    co_await NextFrame();
    action();
}

}  // namespace

void LocalService::Later(Action action) {
    Run(InNextFrame(std::move(action)));
}

void LocalService::Decide(SystemSheet& sheet, std::function<void(Outcome)> onAnswer) {
    // `deciding` is left as it is here, since it belongs to the earlier question.
    if (deciding || sheet.IsOpen())
        return Later([onAnswer = std::move(onAnswer)] { onAnswer(Outcome::fail); });
    deciding = true;
    const auto settle = [this, onAnswer = std::move(onAnswer)](Outcome answer) {
        // Cleared first, so that `onAnswer` can ask the next question.
        deciding = false;
        onAnswer(answer);
    };
    if (outcome == Outcome::ask) {
        sheet.Open(
            {*this, [settle](bool yes) { settle(yes ? Outcome::accept : Outcome::cancel); }});
    } else {
        const Outcome answer = outcome == Outcome::none ? Outcome::fail : outcome;
        Later([settle, answer] { settle(answer); });
    }
}

}  // namespace korvel
