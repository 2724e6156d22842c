/*
 * Opens and closes a sheet by switching its node, and hands the answer to whoever opened it.
 */
#include "platform/local/SystemSheet.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneCall.h"

namespace korvel {
namespace {

RunLocal<int> openSheets;

// Counts because sheets can overlap: closing one of two leaves 1, so time stays held and the back
// input locked.
void CountOpenSheets(int change) {
    *openSheets += change;
    Time::SetHeld(*openSheets > 0);
    Input::SetLocked(Input::back, *openSheets > 0);
}

}  // namespace

void SystemSheet::Operations(OperationVisitor& operation) {
    operation("Accept", [this] { Close(true); });
    operation("Cancel", [this] { Close(false); });
}

void SystemSheet::Open(Callback<bool> onClosed) {
    answer = std::move(onClosed);
    node().SetActive(true);
}

void SystemSheet::OnEnable() {
    CountOpenSheets(+1);
}

void SystemSheet::OnDisable() {
    CountOpenSheets(-1);
}

void SystemSheet::Close(bool accepted) {
    node().SetActive(false);
    // `answer` is emptied before it is called, so the callback can open this sheet again without
    // losing its new answer.
    std::exchange(answer, {})(accepted);
}

REGISTER_COMPONENT(SystemSheet);

}  // namespace korvel
