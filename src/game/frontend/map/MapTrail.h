#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

class Particles;
class StageInfo;

/// The dots that join a page's open levels, and the spark that keeps running along them.
class MapTrail : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void ShowLine(int openLevels);

private:
    Vec2 PlaceOf(int level) const;
    void LayLines();
    void RunSpark(int segments);

    Ref<StageInfo> page;
    /// Holds a line from each level to the next.
    Ref<Node> bgLine;
    Template prefabLine;
    Ref<Node> effLine;
    Ref<Particles> sparks;
};

}  // namespace korvel
