/*
 * Redraws one shared set of level buttons for the stage asked for, and hangs a single marker on
 * the level being played. Nothing here follows the progress by itself, so Show has to run again
 * after a change.
 */
#include "game/frontend/map/StageInfo.h"

#include "engine/animation/Tween.h"
#include "engine/base/Lists.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frontend/map/MapInfo.h"

namespace korvel {
namespace {

constexpr float fadeSeconds = 1;
constexpr float fadeStagger = 0.02f;
constexpr int middleLevel = levelsPerStage / 2 - 1;
constexpr int lastLevel = levelsPerStage - 1;

// Levels count from zero. If a stage had ten levels, an even stage index would give look 1 at
// levels 4 and 9, and an odd one look 2 at level 9 alone.
int MarkerLook(int stage, int level) {
    if (stage % 2 == 1) return level == lastLevel ? 2 : 0;
    return level == middleLevel || level == lastLevel ? 1 : 0;
}

void FadeIn(Group& button, float delay) {
    // A fade left from the last page turn would otherwise go on changing the same alpha.
    Tween::Kill(button);
    button.alpha = 0;
    Tween::Fade(button, 1, fadeSeconds).Delay(delay);
}

}  // namespace

void StageInfo::Fields(FieldVisitor& field) {
    field("listLevel", listLevel);
    field("curTransformSelect", curTransformSelect);
    field("iconSelect", iconSelect);
}

std::string StageInfo::Problem() const {
    return listLevel.size() == levelsPerStage ? "" : "every level of a stage needs a button";
}

void StageInfo::Show(DataListMap& progress, int stage) {
    for (int level = 0; level < levelsPerStage; ++level) {
        const DataLevel* found = progress.FindLevel(stage, level);
        // A level without a record is drawn from a default DataLevel.
        const DataLevel record = found ? *found : DataLevel{};
        MapInfo& button = *listLevel[level];
        button.Init({stage, level}, record.status >= MapStatus::open, record.star);
        // Level 5 starts 0.1 seconds after level 0.
        FadeIn(*button.node().Get<Group>(), fadeStagger * static_cast<float>(level));
    }
    PlaceMarker(progress, stage);
}

void StageInfo::PlaceMarker(const DataListMap& progress, int stage) {
    const int level = progress.currentMapPlaying;
    Node& marker = curTransformSelect->node();
    marker.SetActive(stage == progress.currentStage);
    marker.SetParent(&AtClamped(listLevel, level)->node());
    marker.SetSiblingIndex(0);
    curTransformSelect->image = iconSelect.at(MarkerLook(stage, level));
}

REGISTER_COMPONENT(StageInfo);

}  // namespace korvel
