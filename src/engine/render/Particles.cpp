/*
 * Spawns, moves and draws particles. Begin marks an emitter as fresh; the next LateUpdate gives
 * the opening burst and any prewarming, and later ones call Simulate, which flies the old
 * particles, emits new ones and removes the expired. Positions are kept in the space that Emitter
 * defines, and Draw takes them back to the node's. Play, Stop, Replay, SetEmission and IsPlaying
 * deal with all emitters at the node and below it.
 */
#include "engine/render/Particles.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace korvel {
namespace {

constexpr size_t maxParticles = 1000;
constexpr float prewarmStep = 0.05f;

template <class T>
T OverLife(const std::vector<T>& values, float share, T fallback) {
    // The values are spread evenly over the life. With 0, 10 and 20, a share of 0.75 falls at 1.5
    // and gives 15. The second index is held to the last value for a share of 1.
    if (values.empty()) return fallback;
    const float at = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(at);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], at - std::floor(at));
}

float Centered(float width) {
    return Random::Cosmetic().Range(-width / 2, width / 2);
}

template <class Visit>
void ForEmitters(Node& root, const Visit& visit) {
    root.ForEach([&](Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* emitter = dynamic_cast<Particles*>(component.get())) visit(*emitter);
        }
    });
}

}  // namespace

REGISTER_COMPONENT(Particles);

float RandomRange::Pick() const {
    return min == max ? min : Random::Cosmetic().Range(min, max);
}

void VisitField(FieldVisitor& field, RandomRange& range) {
    std::vector<float> ends{range.min, range.max};
    VisitField(field, ends);
    // One number serves as both ends. On failure the range keeps its former values.
    if (ends.empty() || ends.size() > 2) return field.Fail("expected one number or two");
    range = {ends.front(), ends.back()};
}

void Particles::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("image", image);
    field("images", images);
    field("playOnEnable", playOnEnable);
    field("loop", loop);
    field("prewarm", prewarm);
    field("unscaled", unscaled);
    field("worldSpace", worldSpace);
    field("duration", duration);
    field("rate", rate);
    field("burst", burst);
    field("area", area);
    field("radius", radius);
    field("direction", direction);
    field("spread", spread);
    field("life", life);
    field("speed", speed);
    field("size", size);
    field("angle", angle);
    field("spin", spin);
    field("gravity", gravity);
    field("drag", drag);
    field("colors", colors);
    field("sizes", sizes);
    field("align", align);
    field("stretch", stretch);
}

std::string Particles::Problem() const {
    if (!image && images.empty()) return "it has neither an image nor images";
    if (rate <= 0 && burst <= 0) return "it has neither a rate nor a burst";
    if (loop && duration <= 0) return "a loop needs a duration above 0";
    if (std::min(life.min, life.max) <= 0) return "its life must be above 0";
    return {};
}

void Particles::Preload() const {
    image.Preload();
    for (const Picture& picture : images) picture.Preload();
}

void Particles::Play() {
    ForEmitters(node(), [](Particles& emitter) {
        // An emitter that is already emitting carries on without starting over.
        if (emitter.IsLive() && !emitter.emitting) emitter.Begin();
    });
}

void Particles::Stop(bool clear) {
    ForEmitters(node(), [clear](Particles& emitter) {
        emitter.emitting = false;
        if (clear) emitter.particles.clear();
    });
}

void Particles::Replay() {
    // Stopping comes first because Play passes over emitters that still emit. Particles in flight
    // stay.
    Stop();
    Play();
}

void Particles::SetEmission(bool on) {
    ForEmitters(node(), [on](Particles& emitter) { emitter.emission = on; });
}

bool Particles::IsPlaying() const {
    bool playing = false;
    ForEmitters(node(), [&](const Particles& emitter) {
        // An emitter that has stopped still counts until its last particle is gone.
        playing = playing || emitter.emitting || !emitter.particles.empty();
    });
    return playing;
}

void Particles::OnEnable() {
    if (playOnEnable) Begin();
}

void Particles::OnDisable() {
    emitting = false;
    particles.clear();
}

void Particles::Begin() {
    // The opening burst waits for LateUpdate, which looks up where the emitter is by then.
    emitting = fresh = true;
    elapsed = owed = 0;
}

void Particles::LateUpdate() {
    if (!emitting || !std::exchange(fresh, false))
        return Simulate(unscaled ? Time::RealDelta() : Time::Delta());
    const Affine emitter = Emitter();
    lastOrigin = emitter.origin;
    Burst(emitter);
    if (prewarm) Prewarm();
}

void Particles::Prewarm() {
    // A loop is run for whole passes, enough to cover the longest life, so it ends where a pass
    // begins. A life of 2.5 and a duration of 1 give 3 passes, in 60 steps of 0.05 seconds.
    const float passes = loop && duration > 0 ? std::ceil(life.max / duration) : 0;
    const float seconds = passes > 0 ? passes * duration : std::min(life.max, duration);
    const float steps = std::ceil(seconds / prewarmStep);
    for (int i = 0; i < static_cast<int>(steps); ++i) Simulate(seconds / steps);
    // The steps may have used up the duration of an emitter that does not loop. It is switched on
    // again and, with its clock at 0, still has its full time to run.
    emitting = true;
    if (!loop) elapsed = 0;
}

void Particles::Simulate(float seconds) {
    // Old particles fly before new ones are emitted, since Spawn already moves each new one by its
    // own age.
    for (Particle& particle : particles) Fly(particle, seconds);
    if (emitting) Emit(seconds);
    std::erase_if(particles, [](const Particle& one) { return one.age >= one.life; });
}

Affine Particles::Emitter() const {
    // In world space, particles stay behind when the node moves. Otherwise they are kept in the
    // node's own space and go with it.
    return worldSpace ? node().WorldTransform() : Affine{};
}

void Particles::Emit(float seconds) {
    // Without a loop, only the time left of the duration counts, so a long last step does not emit
    // too many.
    if (emission) owed += rate * (loop ? seconds : std::min(seconds, duration - elapsed));
    // Where the emitter is matters only to what it spawns. One that only bursts has nothing to
    // spawn between its bursts, nor a trail to keep even, so it does not look itself up meanwhile.
    const bool trails = rate != 0 || owed >= 1;
    const Affine emitter = trails ? Emitter() : Affine{};
    // Each starts when and where it fell due, so that a fast trail is even at any frame rate.
    for (; owed >= 1; owed -= 1) {
        // At a rate of 10, a step of 0.25 seconds owes 2.5 particles. They are spawned with ages
        // 0.15 and 0.05, and the half is carried over to the next step.
        const float age = std::min((owed - 1) / rate, seconds);
        Affine then = emitter;
        if (seconds > 0) then.origin = Lerp(emitter.origin, lastOrigin, age / seconds);
        Spawn(then, age);
    }
    if (trails) lastOrigin = emitter.origin;

    elapsed += seconds;
    if (elapsed < duration) return;
    emitting = loop && duration > 0;
    if (!emitting) return;
    // Keeping the remainder holds the loop to its rhythm when a step overshoots the end.
    elapsed = std::fmod(elapsed, duration);
    Burst(trails ? emitter : Emitter());
}

void Particles::Burst(const Affine& emitter) {
    // With emission off the burst is skipped, not saved up, while the clock in Emit runs on.
    for (int i = 0; emission && i < burst; ++i) Spawn(emitter, 0);
}

void Particles::Spawn(const Affine& emitter, float age) {
    // At the limit new particles are dropped; those in flight are left alone.
    if (particles.size() >= maxParticles) return;
    RandomStream& random = Random::Cosmetic();
    const Vec2 heading = Direction(direction + Centered(spread));
    const Vec2 inBox{Centered(area.x), Centered(area.y)};
    // The square root spreads the starts evenly by area; without it they would crowd towards the
    // middle.
    const Vec2 start = inBox + heading * (radius * std::sqrt(random.Range(0.0f, 1.0f)));
    // One size has to stand for both axes, so this is their geometric mean: scales of 2 and 8 give
    // 4.
    const float scale = std::sqrt(std::abs(emitter.Determinant()));
    const bool mirrored = emitter.Determinant() < 0;
    const float turn = mirrored ? -1 : 1;

    Particle particle{.position = emitter.Point(start),
                      .velocity = emitter.Vector(heading * speed.Pick()),
                      .life = life.Pick(),
                      .size = size.Pick() * scale,
                      .angle = angle.Pick() * turn,
                      .spin = spin.Pick() * turn,
                      .image = random.Range(0, static_cast<int>(images.size())),
                      .mirrored = mirrored};
    // Aligned particles take their angle from the velocity, which the emitter has already turned;
    // adding its angle here would count it twice.
    if (!IsAligned()) particle.angle += AngleOf(emitter.x);
    Fly(particle, age);
    particles.push_back(particle);
}

void Particles::Fly(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    particle.velocity.y -= gravity * seconds;
    if (drag > 0) particle.velocity *= std::exp(-drag * seconds);
    // Using the mean of the old and new velocity makes a fall under gravity alone independent of
    // the step. From rest, gravity 10 gives a drop of 5 in a second, in one step or in many.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

Affine Particles::PlaceOf(const Particle& particle, Rect frame) const {
    const float width = particle.size * OverLife(sizes, particle.age / particle.life, 1.0f);
    const float length = width + stretch * glm::length(particle.velocity);
    const float heading = IsAligned() ? AngleOf(particle.velocity) : 0;
    // Both axes are divided by the frame's width, so an unstretched particle keeps the picture's
    // proportions. `size` is thus a width.
    const Vec2 scale = Vec2(length, particle.mirrored ? -width : width) / frame.Size().x;
    return Affine::Of(particle.position, particle.angle + heading, scale);
}

void Particles::Draw(Painter& painter) {
    if (particles.empty()) return;
    const Affine toNode = Emitter().Inverse();
    for (const Particle& particle : particles) {
        const auto index = static_cast<size_t>(particle.image);
        // An index outside the list, as with an empty one, falls back to `image`.
        const Picture& picture = index < images.size() ? images[index] : image;
        const Rect frame = picture.Frame();
        if (frame.IsEmpty()) continue;
        const Color tint = color * OverLife(colors, particle.age / particle.life, white);
        painter.Draw(picture, toNode * PlaceOf(particle, frame), {tint, blend});
    }
}

}  // namespace korvel
