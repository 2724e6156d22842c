/*
 * Plays a figure's clips on layered tracks and draws the pose they add up to. `Update` carries the
 * tracks from stop to stop through `Advance`, which fires cues, completions and queued clips as
 * they fall due; `LateUpdate` then steps the springs, and `Draw` takes the result through `View`.
 * The tracks, trails, sways and cached pose are shared in `State`, which `Loaded` binds to a
 * figure. Signal handlers may replace a clip in the middle of an update, so the code looks at a
 * layer's `interrupted` flag again after calling out.
 */
#include "engine/animation/AnimatedFigure.h"

#include <array>

#include "engine/animation/FigureLibrary.h"
#include "engine/animation/figure/FigureView.h"
#include "engine/animation/figure/Ribbon.h"
#include "engine/animation/figure/Sway.h"
#include "engine/animation/figure/Track.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"

namespace korvel {
namespace {

/// A trail is sampled this often, so that a strike of two frames still sweeps a curve.
constexpr float trailStep = 1.0f / 600;
/// How long an upper track takes to let go once its clip has completed.
constexpr float releaseSeconds = 0.15f;

// Bound when the figure's name is empty or unknown, so that callers of `Loaded` need no null
// check.
const Figure noFigure;
const std::string noClip;

const FigureClip* FindClip(const Figure& figure, std::string_view name) {
    const int index = IndexOf(figure.clips, name);
    return index < 0 ? nullptr : &figure.clips[index];
}

}  // namespace

REGISTER_COMPONENT(AnimatedFigure);

struct AnimatedFigure::State {
    struct Layer {
        Track track;
        /// The hit boxes that its clip has switched on.
        std::vector<Ref<Node>> boxes;
        /// Sits out the rest of this update, because its clip was replaced or its node hidden.
        bool interrupted = false;
        /// Its later keys wait for the next update, so that physics sees a box that just went on.
        bool waiting = false;
    };

    // Tracks, ribbons and sways refer to a figure's clips, trails and springs, so all are replaced
    // together. Hit boxes are not switched off here: `SetFigure` and `ForgetEarlierLife` clear the
    // tracks beforehand for that.
    void Load(const Figure& loaded) {
        figure = &loaded;
        for (Layer& layer : layers) layer.track = {};
        ribbons = std::vector<Ribbon>(loaded.trails.begin(), loaded.trails.end());
        sways = std::vector<Sway>(loaded.springs.size());
        stale = true;
    }

    /// With `remember`, this is the pose that later clips blend from.
    Pose& CurrentPose(bool remember = false) {
        // The cached pose serves until a track moves or is interrupted. A remembering call works
        // it out again regardless, because the tracks have to store it on the way.
        if (!stale && !remember) return *current;
        current = &pose;
        pose = figure->rest;
        for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
            layer->track.LayOver(pose, figure->rig);
            if (!remember) continue;
            // What the top track remembers is the whole pose, which it can keep without a copy.
            // So can a lower one when those above would only take the names off, which nothing
            // but their own later clips reads: they remember that they showed nothing.
            const auto above = std::next(layer);
            // Above the top layer the range is empty, for which all_of is true, so a remembering
            // pass always ends by keeping the pose in some track.
            if (std::all_of(above, layers.end(),
                            [](const Layer& over) { return over.track.ShowsNothing(); })) {
                current = &layer->track.Keep(pose);
                for (auto over = above; over != layers.end(); ++over)
                    over->track.KeepNothing(*current);
                break;
            }
            layer->track.Remember(pose);
        }
        stale = false;
        return *current;
    }

    bool IsSweeping(int trail) const {
        return std::ranges::any_of(layers, [&](const Layer& layer) {
            return std::ranges::count(layer.track.Trails(), trail) > 0;
        });
    }

    // The pose is asked for only when some clip is sweeping a trail. Zero seconds adds a sample
    // without ageing the ribbons.
    void SweepTrails(float seconds) {
        for (int i = 0; i < std::ssize(ribbons); ++i) {
            ribbons[i].Age(seconds);
            if (IsSweeping(i)) {
                ribbons[i].Sweep(figure->rig.Placement(CurrentPose(), figure->trails[i].bone));
            } else {
                ribbons[i].Lift();
            }
        }
    }

    // How far all the tracks can move before one has something due. Stops 0.03 s and 0.01 s away
    // give 0.01 s, and a trail being swept brings that down to 1/600 s. With nothing due it is
    // infinite, and `Advance` caps it at the time left.
    float LongestStep() const {
        float step = INFINITY;
        for (const Layer& layer : layers) {
            if (layer.interrupted) continue;
            step = std::min(step, layer.track.TimeToNextStop());
            if (!layer.track.Trails().empty()) step = std::min(step, trailStep);
        }
        return step;
    }

    // Needs the old clip still on the track, whose trails it lifts. The list of boxes is emptied
    // before any is switched off, so a call that comes back here meanwhile does not go through
    // them again.
    void Interrupt(Layer& layer) {
        layer.interrupted = stale = true;
        for (const int trail : layer.track.Trails()) ribbons[trail].Lift();
        for (const Ref<Node>& box : std::exchange(layer.boxes, {})) {
            if (box) box->SetActive(false);
        }
    }

    // Null makes `Loaded` look the figure up afresh.
    const Figure* figure = nullptr;
    std::array<Layer, trackCount> layers;
    /// Where the pose is worked out. Once the top track keeps it, `current` is that track's.
    Pose pose;
    Pose* current = &pose;
    bool stale = true;

    std::vector<Ribbon> ribbons;
    std::vector<Sway> sways;
    /// The springs' bones' angles as the clips left them, while the sways are stepped.
    std::vector<float> unswayed;
    /// From the drawing to the world, when the springs were last stepped.
    std::optional<Affine> lastPlace;

    // The node's life that the tracks belong to; `ForgetEarlierLife` starts over when the node's
    // own number differs.
    int life = 0;
    // Set when a clip begins on track 0 before the component is live, so that `OnEnable` leaves it
    // playing instead of starting the default one.
    bool playedWhileHidden = false;
};

AnimatedFigure::AnimatedFigure() : state(std::make_unique<State>()) {}
// Defined here because the unique_ptr can delete a `State` only where that type is complete.
AnimatedFigure::~AnimatedFigure() = default;

void AnimatedFigure::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    look.Fields(field);
    field("figure", figure, Names::Figure);
    field("skin", skin, Names::Skin);
    field("clip", clip, Names::Clip);
    field("loop", loop);
    field("unscaled", unscaled);
    field("timeScale", timeScale);
    field("keysNodes", keysNodes);
}

// Reports the first node named by a cue's hit boxes or effects that cannot be resolved from this
// one. `Fire` keys no nodes on a canvas, so there is nothing to check there.
std::string AnimatedFigure::Problem() const {
    if (!keysNodes || IsOnCanvas()) return {};
    for (const FigureClip& keyed : Loaded().figure->clips) {
        for (const Cue& cue : keyed.cues) {
            std::vector<std::string> names = cue.hitBoxes.value_or(std::vector<std::string>());
            names.insert(names.end(), cue.effects.begin(), cue.effects.end());
            for (const std::string& name : names) {
                if (node().Resolve(name)) continue;
                return fmt::format("the clip \"{}\" of {} keys the node \"{}\", which is missing",
                                   keyed.name, figure, name);
            }
        }
    }
    return {};
}

AnimatedFigure::State& AnimatedFigure::Loaded() const {
    if (!state->figure || state->figure == &noFigure) {
        const Figure* found = figure.empty() ? nullptr : FigureLibrary::Find(figure);
        // While `noFigure` is bound each call tries the lookup again, so a figure found later is
        // still picked up. A repeated miss loads nothing, and so leaves the tracks as they are.
        if (found || !state->figure) state->Load(found ? *found : noFigure);
    }
    return *state;
}

void AnimatedFigure::SetFigure(std::string name) {
    // Comes before the name changes, while the boxes and trail numbers still match the figure they
    // came from.
    ClearTracks();
    figure = std::move(name);
    skin.clear();
    state->figure = nullptr;
    if (Loaded().figure == &noFigure && !figure.empty())
        Log::Error("{}: there is no figure \"{}\"", node().Path(), figure);
}

void AnimatedFigure::SetSkin(std::string_view name) {
    // An empty name is accepted and takes the skin off; an unknown one leaves the present skin on.
    if (!name.empty() && !HasSkin(name)) return Log::Error("{} has no skin \"{}\"", figure, name);
    skin = name;
}

void AnimatedFigure::Play(int track, std::string_view name, bool looped, float mixSeconds) {
    if (!ExpectClip(name)) return;
    // Has to come before the track is touched, because it may reset all of them.
    ForgetEarlierLife();
    state->layers.at(track).track.queue.clear();
    Begin(track, FindClip(*state->figure, name), looped, mixSeconds);
}

void AnimatedFigure::Queue(int track, std::string_view name, bool looped, float mixSeconds) {
    if (!ExpectClip(name)) return;
    ForgetEarlierLife();
    Track& queued = state->layers.at(track).track;
    // An idle track with nothing waiting would have no completion to set the clip off, so it
    // starts at once.
    if (!queued.IsBusy() && queued.queue.empty()) return Play(track, name, looped, mixSeconds);
    queued.queue.push_back({FindClip(*state->figure, name), looped, mixSeconds});
}

void AnimatedFigure::PlayEmpty(int track, float mixSeconds) {
    Play(track, {}, false, mixSeconds);
}

bool AnimatedFigure::ExpectClip(std::string_view name) const {
    if (HasClip(name) || name.empty()) return true;
    Log::Error("{}: the figure \"{}\" has no clip \"{}\"", node().Path(), figure, name);
    return false;
}

// Interrupting comes first, since it reads the trails and boxes of the clip that is about to be
// replaced. It also makes the new clip sit out the rest of an `Advance` in progress. `started`
// goes out last, so a handler that plays something else finds the track in order.
void AnimatedFigure::Begin(int track, const FigureClip* next, bool looped, float mixSeconds) {
    State::Layer& layer = state->layers[track];
    state->Interrupt(layer);
    layer.track.Start({next, looped, mixSeconds});
    if (track == 0) state->playedWhileHidden = next && !IsLive();
    if (next) started.Emit(next->name);
}

void AnimatedFigure::ClearTracks() {
    for (State::Layer& layer : Loaded().layers) {
        state->Interrupt(layer);
        layer.track.queue.clear();
        // An upper track that held its pose would keep the next clip off its bones.
        if (&layer == &state->layers.front()) {
            layer.track.Hold();
        } else {
            layer.track = {};
        }
    }
    state->playedWhileHidden = false;
}

void AnimatedFigure::ForgetEarlierLife() {
    // The new number is stored before the clearing, so further calls in the same life return at
    // once.
    if (std::exchange(Loaded().life, node().Life()) == node().Life()) return;
    ClearTracks();
    // `ClearTracks` only holds track 0; loading the figure again resets that track too.
    state->Load(*state->figure);
}

// A clip from an earlier life counts as none here, though the track still has it until
// `ForgetEarlierLife` runs.
const std::string& AnimatedFigure::CurrentClip(int track) const {
    const FigureClip* current = state->layers.at(track).track.Clip();
    return current && state->life == node().Life() ? current->name : noClip;
}

float AnimatedFigure::ClipLength(std::string_view name) const {
    const FigureClip* found = FindClip(*Loaded().figure, name);
    return found ? found->length : 0;
}

bool AnimatedFigure::HasClip(std::string_view name) const {
    return FindClip(*Loaded().figure, name) != nullptr;
}

bool AnimatedFigure::HasEvent(std::string_view name) const {
    for (const FigureClip& keyed : Loaded().figure->clips) {
        for (const Cue& cue : keyed.cues) {
            if (std::ranges::count(cue.events, name) > 0) return true;
        }
    }
    return false;
}

bool AnimatedFigure::HasSkin(std::string_view name) const {
    return IndexOf(Loaded().figure->skins, name) >= 0;
}

bool AnimatedFigure::HasBone(std::string_view name) const {
    return IndexOf(Loaded().figure->rig.bones, name) >= 0;
}

void AnimatedFigure::OnEnable() {
    ForgetEarlierLife();
    // The flag is used up here, so the next time the node is enabled the default clip starts
    // again.
    if (!std::exchange(state->playedWhileHidden, false) && !clip.empty()) Play(0, clip, loop);
}

void AnimatedFigure::OnDisable() {
    for (State::Layer& layer : state->layers) state->Interrupt(layer);
    for (Ribbon& ribbon : state->ribbons) ribbon.Clear();
    std::ranges::fill(state->sways, Sway());
    // Without this, the first step after coming back would take the whole move made while hidden
    // as drift, and fling the springs.
    state->lastPlace.reset();
    state->playedWhileHidden = false;
}

float AnimatedFigure::Delta() const {
    // A negative `timeScale` counts as 0, so time stops but does not run backwards.
    return (unscaled ? Time::RealDelta() : Time::Delta()) * std::max(timeScale, 0.0f);
}

void AnimatedFigure::Update() {
    ForgetEarlierLife();
    if (Delta() > 0) Advance(Delta());
    // Done even when no time has passed, so a clip begun during a pause still blends from the pose
    // on show.
    state->CurrentPose(true);
    posed.Emit();
}

void AnimatedFigure::Advance(float seconds) {
    for (State::Layer& layer : state->layers) layer.interrupted = layer.waiting = false;
    // Goes from key to key, so that each fires on its own pose whatever the frame rate.
    for (float step = 0;; step = std::min(seconds, state->LongestStep())) {
        for (State::Layer& layer : state->layers) {
            if (!layer.interrupted) layer.track.Advance(step);
        }
        state->stale |= step > 0;
        state->SweepTrails(step);
        // All tracks have moved by now, so a cue on one sees the others at the same moment.
        for (int track = 0; track < trackCount; ++track) FireWhatIsDue(track);
        seconds -= step;
        // A handler may have switched the node off, and then the remaining time is dropped.
        if (seconds <= 0 || !IsLive()) return;
    }
}

void AnimatedFigure::FireWhatIsDue(int track) {
    State::Layer& layer = state->layers[track];
    // Both flags are read again after each cue, because a handler may replace the clip and a box
    // going on puts off the later keys. Completion is looked at only when no cue is left, and an
    // idle track then takes the next clip from its queue.
    while (!layer.interrupted && !layer.waiting) {
        if (const Cue* cue = layer.track.TakeCue()) {
            Fire(track, *cue);
        } else if (layer.track.TakeCompletion()) {
            Complete(track);
        } else {
            if (!layer.track.IsBusy()) PlayNextInQueue(track);
            return;
        }
    }
}

void AnimatedFigure::Fire(int track, const Cue& cue) {
    const State::Layer& layer = state->layers[track];
    // Taken before any handler runs, since one may put another clip on the track; the events below
    // still go out under this name.
    const std::string& name = layer.track.Clip()->name;
    // Samples the trails on the cue's own pose, without ageing them, so a change of trails takes
    // effect exactly there.
    if (cue.trails) state->SweepTrails(0);
    posed.Emit();
    if (keysNodes && !IsOnCanvas()) {
        if (cue.hitBoxes) KeyBoxes(track, *cue.hitBoxes);
        for (const std::string& effect : cue.effects) {
            if (Node* found = node().Resolve(effect); found && !layer.interrupted) found->Restart();
        }
    }
    for (const std::string& fired : cue.events) {
        if (!layer.interrupted) event.Emit(name, fired);
    }
}

// `names` is the whole set that should be on. Going from a and b to b and c switches a off, leaves
// b alone and switches c on.
void AnimatedFigure::KeyBoxes(int track, const std::vector<std::string>& names) {
    State::Layer& layer = state->layers[track];
    std::vector<Ref<Node>> boxes;
    for (const std::string& name : names) {
        if (Node* box = node().Resolve(name)) boxes.emplace_back(box);
    }
    // The new list is stored before any box is switched, so that an interruption from inside
    // `SetActive` switches off these boxes as well.
    for (const Ref<Node>& box : std::exchange(layer.boxes, boxes)) {
        if (box && std::ranges::count(boxes, box) == 0) box->SetActive(false);
    }
    for (const Ref<Node>& box : boxes) {
        // A box that was already on does not hold up the later keys.
        if (layer.interrupted || box->IsActiveSelf()) continue;
        layer.waiting = true;
        box->SetActive(true);
    }
}

void AnimatedFigure::Complete(int track) {
    const State::Layer& layer = state->layers[track];
    // Remembered before the handlers run, so a clip that they or the queue start blends from the
    // end of this one.
    state->CurrentPose(true);
    completed.Emit(layer.track.Clip()->name);
    // If a handler played something, the layer is interrupted and that choice goes before the
    // queue.
    if (layer.interrupted || PlayNextInQueue(track)) return;
    // With nothing to follow, an upper track blends out over `releaseSeconds` to let go of its
    // bones. Track 0 gets no such release.
    if (track > 0 && !layer.track.IsBusy()) PlayEmpty(track, releaseSeconds);
}

bool AnimatedFigure::PlayNextInQueue(int track) {
    std::deque<Track::Request>& queue = state->layers[track].track.queue;
    if (queue.empty()) return false;
    // Copied and removed before `Begin`, whose `started` handlers may change the queue.
    const Track::Request next = queue.front();
    queue.pop_front();
    Begin(track, next.clip, next.looped, next.mixSeconds);
    return true;
}

void AnimatedFigure::LateUpdate() {
    const Figure& shown = *Loaded().figure;
    if (shown.springs.empty() || Delta() == 0) return;
    const Affine place = node().WorldTransform() * DrawingToNode();
    // The first step has no earlier place and uses the present one, which makes the drift nothing.
    const Affine last = std::exchange(state->lastPlace, place).value_or(place);
    // Determinants of 1 and -1 mean that the figure was mirrored since the last step. That is no
    // movement for the springs to follow, so they get no drift. A product of 0 is caught too, as a
    // place scaled to nothing has no inverse.
    const bool turnedAbout = place.Determinant() * last.Determinant() <= 0;
    // The former place as seen from the present one: an unturned, unscaled figure that moved from
    // x = 2 to x = 5 gives a drift of -3.
    const Affine drift = turnedAbout ? Affine{} : place.Inverse() * last;

    // Each spring swings with the sways of those above it, which go on the pose only while the
    // springs are stepped: the pose itself stays as the clips left it, without a copy.
    std::vector<float>& unswayed = state->unswayed;
    unswayed.clear();
    Pose& pose = state->CurrentPose();
    for (size_t i = 0; i < shown.springs.size(); ++i) {
        state->sways[i].Step(shown.springs[i], shown.rig, pose, drift, Delta());
        float& angle = pose.bones[shown.springs[i].bone].angle;
        unswayed.push_back(angle);
        angle += state->sways[i].Angle();
    }
    // Goes backwards so that a bone with two springs ends on the angle saved first, the one
    // without any sway.
    for (size_t i = shown.springs.size(); i-- > 0;)
        pose.bones[shown.springs[i].bone].angle = unswayed[i];
}

bool AnimatedFigure::IsOnCanvas() const {
    return node().GetInParents<Canvas>() != nullptr;
}

Affine AnimatedFigure::DrawingToNode() const {
    // Flips y, so on a canvas (3, 4) becomes (3, -4); elsewhere it also scales by `worldUnit`.
    return Affine::Of(Vec2(0), 0, Vec2(1, -1) * (IsOnCanvas() ? 1 : worldUnit));
}

Affine AnimatedFigure::BonePlacement(std::string_view bone, std::optional<Vec2> point) const {
    const Rig& rig = Loaded().figure->rig;
    const int index = IndexOf(rig.bones, bone);
    if (index < 0) return {};
    const Affine toNode = DrawingToNode();
    // The flip and scale are undone on the far side, so a bone that is neither turned nor scaled
    // gives a plain shift to the point. Sways are not included, since the shared pose does not
    // hold them.
    return toNode * rig.Placement(state->CurrentPose(), index) *
           Affine::Of(point.value_or(rig.bones[index].pivot)) * toNode.Inverse();
}

FigureView AnimatedFigure::View() const {
    const Figure& shown = *Loaded().figure;
    // A copy, because the sways added below must not reach the pose that clips blend from.
    Pose pose = state->CurrentPose();
    for (size_t i = 0; i < shown.springs.size(); ++i)
        pose.bones[shown.springs[i].bone].angle += state->sways[i].Angle();
    return {shown, IndexOf(shown.skins, skin), pose, DrawingToNode()};
}

void AnimatedFigure::Preload() const {
    const Figure& shown = *Loaded().figure;
    for (const Figure::Part& part : shown.parts) part.picture.Preload();
    // An empty or unknown skin has no index, so the figure's own parts are then all that is
    // loaded.
    if (const int worn = IndexOf(shown.skins, skin); worn >= 0) {
        for (const Figure::Skin::Piece& piece : shown.skins[worn].pieces) piece.picture.Preload();
    }
}

void AnimatedFigure::Draw(Painter& painter) {
    // Drawn first, so that the trails lie beneath the figure; of `color` they take the alpha
    // alone.
    for (const Ribbon& ribbon : Loaded().ribbons) ribbon.Draw(painter, DrawingToNode(), color.a);
    View().Draw(painter, {color, blend}, look);
}

}  // namespace korvel
