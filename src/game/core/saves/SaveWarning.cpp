/*
 * Polls the data folder each frame for a failed write and shows the reason over the game for a few
 * seconds. The error code is turned into a sentence, translated, and put into the label, whose
 * group is made visible by its alpha. The component outlives scenes, so a failure around a scene
 * change is still shown.
 */
#include "game/core/saves/SaveWarning.h"

#include "engine/base/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/services/LongLived.h"

namespace korvel {
namespace {

/// After the last save that failed.
constexpr double shownSeconds = 6;

std::string_view TermOf(const std::error_code& failure) {
    // `std::errc` has no name for an exceeded disk quota, so that one is compared by its raw
    // value.
    if (failure == std::errc::no_space_on_device || failure.value() == EDQUOT)
        return "The disk is full, so the game cannot save. Make some room; what was saved before "
               "is kept.";
    if (failure == std::errc::read_only_file_system || failure == std::errc::permission_denied ||
        failure == std::errc::operation_not_permitted)
        return "The data folder cannot be written, so the game cannot save. What was saved before "
               "is kept.";
    return "The game cannot save: {[REASON]}. What was saved before is kept.";
}

}  // namespace

void SaveWarning::Fields(FieldVisitor& field) {
    field("group", group);
    field("label", label);
}

void SaveWarning::OnCreate() {
    BecomeLongLived(Ins, *this);
}

void SaveWarning::Update() {
    if (const std::optional<std::error_code> failure = DataFolder::TakeWriteFailure()) {
        label->SetPlainText(Tr(TermOf(*failure), {{"REASON", failure->message()}}));
        group->alpha = 1;
        // Another failure starts the time afresh: after failures at 10 and 13 seconds the message
        // goes once 19 has passed.
        hideAt = Time::RealNow() + shownSeconds;
    } else if (group->alpha > 0 && Time::RealNow() > hideAt) {
        group->alpha = 0;
    }
}

REGISTER_COMPONENT(SaveWarning);

}  // namespace korvel
