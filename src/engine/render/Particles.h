#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace korvel {

/// A number drawn anew each time. Trees give it as "min max", or as one number.
struct RandomRange {
    float min = 0;
    float max = 0;

    float Pick() const;
};

void VisitField(FieldVisitor& field, RandomRange& range);

/// Emits and draws small pictures. Lengths are world units, or pixels on a canvas. Hiding the node
/// clears them.
class Particles : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;
    void Draw(Painter& painter) override;
    void Preload() const override;

    // These five act on the emitters below the node too.

    /// Starts from the beginning, unless it is still emitting. Particles in flight fly on.
    void Play();
    /// Emits no more; `clear` also removes the particles in flight.
    void Stop(bool clear = false);
    /// Starts from the beginning in any case.
    void Replay();
    /// While off, it plays on but emits nothing.
    void SetEmission(bool on);
    /// Still emitting, or has particles in flight.
    bool IsPlaying() const;

    int Count() const { return static_cast<int>(particles.size()); }

    /// Each particle takes one of `images`, if there are any, and else `image`.
    Picture image;
    std::vector<Picture> images;

    bool playOnEnable = true;
    bool loop = false;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    bool unscaled = false;
    /// Whether particles stay behind when the node moves.
    bool worldSpace = true;
    /// How long it emits, or one pass of a loop.
    float duration = 1;
    /// Particles a second, and at the start of each pass.
    float rate = 0;
    int burst = 0;

    /// They start anywhere in a box of this size, and up to `radius` away along their direction.
    Vec2 area{0};
    float radius = 0;
    /// Degrees counter-clockwise from the node's x axis, and the whole width of the fan.
    float direction = 90;
    float spread = 360;

    RandomRange life{1, 1};
    RandomRange speed;
    /// The width of the picture's frame.
    RandomRange size{0.2f, 0.2f};
    RandomRange angle;
    /// Degrees a second.
    RandomRange spin;
    /// Acceleration downwards.
    float gravity = 0;
    /// How fast they slow down: after 1 / drag seconds a third of the speed is left.
    float drag = 0;
    /// Evenly spread over a particle's life. The sizes are factors.
    std::vector<Color> colors;
    std::vector<float> sizes;
    /// Turns the picture's x axis along the flight.
    bool align = false;
    /// Aligns too, and lengthens a particle by the way that it flies in this many seconds.
    float stretch = 0;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0;
        float life = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        int image = 0;
        bool mirrored = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void Prewarm();
    void Simulate(float seconds);
    /// From the node's space to the one that the particles live in.
    Affine Emitter() const;
    void Emit(float seconds);
    void Burst(const Affine& emitter);
    void Spawn(const Affine& emitter, float age);
    void Fly(Particle& particle, float seconds) const;
    bool IsAligned() const { return align || stretch > 0; }
    Affine PlaceOf(const Particle& particle, Rect frame) const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool emission = true;
    /// Nothing has been emitted since `Play`, whose caller may yet move the node.
    bool fresh = false;
    float elapsed = 0;
    /// The fraction of a particle that the rate has left over.
    float owed = 0;
    Vec2 lastOrigin{0};
};

}  // namespace korvel
