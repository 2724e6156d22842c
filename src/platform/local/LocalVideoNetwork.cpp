/*
 * Answers video requests through `Decide` and translates the outcome for the caller.
 */
#include "platform/local/LocalVideoNetwork.h"

#include "engine/base/Environment.h"
#include "platform/local/SystemSheet.h"

namespace korvel {

void LocalVideoNetwork::Fields(FieldVisitor& field) {
    field("video", video);
}

bool LocalVideoNetwork::IsReady(std::string_view /*placement*/) const {
    // `fail` is not ruled out here: such a video counts as ready and fails only in `Show`. An open
    // question or sheet makes it unready, as `Decide` would refuse it.
    return initialized && outcome != Outcome::none && Environment::Current().IsReachable() &&
           !IsDeciding() && !video->IsOpen();
}

void LocalVideoNetwork::Show(std::string_view /*placement*/, Callback<VideoResult> onResult) {
    Decide(*video, [onResult](Outcome answer) {
        if (answer == Outcome::fail) return onResult(VideoResult::failed);
        onResult(answer == Outcome::accept ? VideoResult::finished : VideoResult::skipped);
    });
}

REGISTER_COMPONENT(LocalVideoNetwork);

}  // namespace korvel
