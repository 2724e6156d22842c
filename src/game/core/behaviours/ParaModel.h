#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

/// Makes an endless strip of its children, which are equally wide and stand from left to right, by
/// moving the one at the far end to wherever the followed node is heading.
class ParaModel : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Gives every layer one of `materialBG`. The first of those stands at `offsetY`.
    void SetBG(int index);

    float bgSize = 12.8f;
    float viewZone = 10;
    Ref<Node> cameraFollow;
    std::vector<Picture> materialBG;
    float offsetY = 0;

private:
    void Start() override;
    void Update() override;

    void PlaceBeside(Node& layer, const Node& neighbour, float side) const;

    /// From left to right.
    std::vector<Ref<Node>> layers;
};

}  // namespace korvel
