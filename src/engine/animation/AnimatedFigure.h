#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Look.h"

namespace korvel {

struct Cue;
struct FigureClip;
class FigureView;

/// A skeleton: shows a figure and plays its clips ("Figures" in docs/content.md). Track 1 lies over
/// track 0, and takes over the bones that its clip names until that has completed.
///
/// A handler of the signals may do anything: play another clip, hide the node, recycle it. The rest
/// of a clip that it replaced is then never heard of. A hidden skeleton keeps its clips and goes on
/// with them when shown, unless `clip` starts it afresh or a pool has taken it back.
class AnimatedFigure : public Graphic {
public:
    static constexpr int trackCount = 2;

    AnimatedFigure();
    ~AnimatedFigure() override;

    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;
    void Draw(Painter& painter) override;
    void Preload() const override;

    /// Replaces the track's clip and its queue, blending from the pose on show over `mixSeconds`.
    /// `started` fires at once; keys at time 0 fire with the next update. An empty name plays an
    /// empty clip, and a name that the figure lacks is an error.
    void Play(int track, std::string_view name, bool looped, float mixSeconds = 0);
    /// Plays when what is before it on the track has completed, or at once if nothing is.
    void Queue(int track, std::string_view name, bool looped, float mixSeconds = 0);
    /// Lets go of the track's bones over `mixSeconds`. An empty clip fires no signal, and a clip
    /// that is played straight after it takes over its mix.
    void PlayEmpty(int track, float mixSeconds = 0);
    /// Stops both tracks and holds the pose of track 0.
    void ClearTracks();

    /// Empty when there is none. A clip that has completed stays current, holding its last pose.
    const std::string& CurrentClip(int track = 0) const;
    /// 0 for a clip that the figure lacks.
    float ClipLength(std::string_view name) const;
    bool HasClip(std::string_view name) const;
    bool HasEvent(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    bool HasBone(std::string_view name) const;

    /// An empty name is the figure as it was drawn.
    void SetSkin(std::string_view name);
    /// Shows another figure, at rest and with no skin.
    void SetFigure(std::string name);

    /// Where a point of the drawing is on its posed bone, in the node's space, with the bone's
    /// axes. Without a point, the bone's pivot. Springs do not count.
    Affine BonePlacement(std::string_view bone, std::optional<Vec2> point = {}) const;
    /// The figure as it stands now, springs included.
    FigureView View() const;

    Signal<const std::string& /*clip*/> started;
    Signal<const std::string& /*clip*/, const std::string& /*name*/> event;
    /// At the end of every pass of a loop too, and never for a clip that was replaced.
    Signal<const std::string& /*clip*/> completed;
    /// The bones have moved: in every update, and to each key's own time before it fires.
    Signal<> posed;

    std::string figure;
    std::string skin;
    /// Played on track 0 whenever the component is enabled, unless it was just given a clip.
    std::string clip;
    bool loop = true;
    /// Runs on real time, so that it goes on while the game is paused.
    bool unscaled = false;
    float timeScale = 1;
    /// Whether clips switch hit-box and effect nodes. On a canvas they never do.
    bool keysNodes = true;
    /// Flash, dissolve and fade. `color` tints the figure.
    Look look;

private:
    struct State;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    /// Reads the figure on first use, so that a skeleton that was never shown can be called.
    State& Loaded() const;
    bool IsOnCanvas() const;
    Affine DrawingToNode() const;
    float Delta() const;

    bool ExpectClip(std::string_view name) const;
    void Begin(int track, const FigureClip* next, bool looped, float mixSeconds);
    bool PlayNextInQueue(int track);

    void Advance(float seconds);
    void FireWhatIsDue(int track);
    void Fire(int track, const Cue& cue);
    void Complete(int track);
    void KeyBoxes(int track, const std::vector<std::string>& names);
    void ForgetEarlierLife();

    std::unique_ptr<State> state;
};

}  // namespace korvel
