/*
 * Keeps a row of layers around the followed node by moving an end layer to the other end. `Start`
 * collects the children once into `layers`, and `Update` compares the followed position with both
 * ends of that list. `SetBG` works apart from this, on the pictures and the height.
 */
#include "game/core/behaviours/ParaModel.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneCall.h"

namespace korvel {

REGISTER_COMPONENT(ParaModel);

void ParaModel::Fields(FieldVisitor& field) {
    field("bgSize", bgSize);
    field("viewZone", viewZone);
    field("cameraFollow", cameraFollow);
    field("materialBG", materialBG);
    field("offsetY", offsetY);
}

void ParaModel::Operations(OperationVisitor& operation) {
    operation("SetBG", [this](int index) { SetBG(index); });
}

void ParaModel::SetBG(int index) {
    // The height is set before the index is checked, so an index without a picture still moves the
    // node to height 0.
    node().SetWorldPosition({node().WorldPosition().x, index == 0 ? offsetY : 0});
    if (index < 0 || index >= std::ssize(materialBG)) return;
    for (const Node* layer : node().Children()) {
        if (Sprite* sprite = layer->Get<Sprite>()) sprite->image = materialBG[index];
    }
}

void ParaModel::Start() {
    layers.assign(node().Children().begin(), node().Children().end());
}

void ParaModel::Update() {
    if (!cameraFollow || layers.empty()) return;
    const float followed = cameraFollow->WorldPosition().x;
    if (followed < layers.front()->WorldPosition().x + viewZone) {
        PlaceBeside(*layers.back(), *layers.front(), -1);
        std::rotate(layers.begin(), layers.end() - 1, layers.end());
    }
    // With layers at 0, 12.8 and 25.6 and a `viewZone` of 10, passing 15.6 sends the first layer
    // to 38.4.
    if (followed > layers.back()->WorldPosition().x - viewZone) {
        PlaceBeside(*layers.front(), *layers.back(), 1);
        // The list must turn along with the move, or its front and back would no longer be the
        // outermost layers.
        std::rotate(layers.begin(), layers.begin() + 1, layers.end());
    }
}

void ParaModel::PlaceBeside(Node& layer, const Node& neighbour, float side) const {
    layer.SetWorldPosition({neighbour.WorldPosition().x + side * bgSize, node().WorldPosition().y});
}

}  // namespace korvel
