#pragma once

#include "engine/render/Graphic.h"

namespace korvel {

class Camera;

/// A layer of scenery. It moves its node sideways with the camera, and so whatever else is on it.
class Backdrop : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    void Draw(Painter& painter) override;
    void Preload() const override { image.Preload(); }

    Picture image;
    /// At 0 it stays with the camera, the node's own x away from it; at 1 it stays with the world.
    float parallax = 1;
    /// Repeats the picture's frame to the left and right without end.
    bool tile = false;
    /// World units a second to the right.
    float drift = 0;
    bool drifting = true;

private:
    void LateUpdate() override;
    void Follow();

    Ref<Camera> camera;
    double drifted = 0;
    /// The node's x without the camera's share and the drift, and with them.
    float ownX = 0;
    float placedX = 0;
};

}  // namespace korvel
