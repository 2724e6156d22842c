/*
 * Draws lines between a stage's open levels and sends a spark along them over and over. ShowLine
 * lays the lines on its first call, shows as many as are needed and restarts the spark, whose run
 * starts the next one on completion.
 */
#include "game/frontend/map/MapTrail.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/render/Particles.h"
#include "engine/scene/Scene.h"
#include "game/frontend/map/MapInfo.h"
#include "game/frontend/map/StageInfo.h"

namespace korvel {
namespace {

constexpr float segmentsPerSecond = 0.7f;
constexpr float restSeconds = 1;

}  // namespace

void MapTrail::Fields(FieldVisitor& field) {
    field("page", page);
    field("bgLine", bgLine);
    field("prefabLine", prefabLine);
    field("effLine", effLine);
    field("sparks", sparks);
}

void MapTrail::ShowLine(int openLevels) {
    // Five open levels need four lines. None open gives -1, which hides the lines and the spark
    // alike.
    const int segments = std::min(openLevels, levelsPerStage) - 1;
    LayLines();
    for (int i = 0; i < bgLine->ChildCount(); ++i) bgLine->Child(i).SetActive(i < segments);
    bgLine->Restart();

    Tween::Kill(*effLine);
    effLine->SetActive(segments > 0);
    if (segments > 0) RunSpark(segments);
}

Vec2 MapTrail::PlaceOf(int level) const {
    return page->listLevel.at(level)->node().position;
}

void MapTrail::LayLines() {
    // Starts at the number of existing lines, so later calls add none.
    for (int level = bgLine->ChildCount(); level + 1 < levelsPerStage; ++level) {
        const Vec2 step = PlaceOf(level + 1) - PlaceOf(level);
        Node& line = Scene::Instantiate(prefabLine, bgLine.get());
        line.position = PlaceOf(level) + step / 2.0f;
        line.angle = AngleOf(step);
    }
}

void MapTrail::RunSpark(int segments) {
    std::vector<Vec2> path;
    for (int level = 1; level <= segments; ++level)
        path.push_back(page->listLevel.at(level)->node().WorldPosition());

    // Stays off during the jump back and the rest, until OnStart plays it again.
    sparks->Stop();
    effLine->position = PlaceOf(0);
    // Time grows with length to keep the pace: three segments take about 4.3 seconds.
    Tween::Path(*effLine, std::move(path), static_cast<float>(segments) / segmentsPerSecond)
        .Easing(Ease::linear)
        .Delay(restSeconds)
        .OnStart([this] { sparks->Play(); })
        .OnComplete([this, segments] { RunSpark(segments); });
}

REGISTER_COMPONENT(MapTrail);

}  // namespace korvel
