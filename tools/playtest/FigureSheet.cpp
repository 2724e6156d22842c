/*
 * Draws contact sheets of a figure's clips. The chosen clips are played twice, each time on a new
 * stage: a rehearsal gathers the space that the figure and its keyed boxes cover, then a second
 * take stops at chosen moments to be photographed in that one frame. So the frames of a clip share
 * a scale and a ground line, and movement can be compared between them. The moments must come in
 * rising order, since a take only plays forward. The cells fill whole rows for a clip and are cut
 * into pages at the end.
 */
#include "playtest/FigureSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <glm/common.hpp>
#include <set>

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/FigureLibrary.h"
#include "engine/animation/figure/Figure.h"
#include "engine/animation/figure/FigureView.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/ui/Text.h"
#include "playtest/Command.h"
#include "playtest/FigureStage.h"
#include "playtest/Playtest.h"

namespace korvel {
namespace {

/// The frames of a clip come in multiples of this.
constexpr size_t framesToAClip = 8;

// The grid of a page and the room that one frame gets in it.
struct Layout {
    int columns;
    int rowsToAPage;
    /// In pixels, as are the lengths below.
    Vec2 cellSize;
    // The largest scale, so that a small figure is not blown up to fill its cell.
    float mostToAUnit;
};

// Eight columns match the eight moments that a clip has at least, so that most often a clip is one
// row.
constexpr Layout overview{8, 6, {248, 260}, 110};
// Four columns spread eight moments over two rows, so two clips of eight moments just fill a page
// of sixteen cells.
constexpr Layout closeUp{4, 4, {400, 380}, 170};
constexpr size_t mostClipsCloseUp = 2;
constexpr float labelHeight = 24;
// Kept free at the left and right of a cell, while labelHeight is kept free above and below.
constexpr float margin = 6;

/// Far from whatever scene is running.
constexpr Vec2 stageOrigin{0, 100};
constexpr Color backdrop{0.36f, 0.34f, 0.47f};
constexpr Color hitBoxColor{1, 0.85f, 0.2f};

/// Times that show a clip: every key that tells or switches something, its poses if there is room,
/// and then the middles of the longest gaps until the rows are full.
std::vector<float> MomentsOf(const FigureClip& clip) {
    // The start is always shown, which also keeps the set from being empty when no cue counts.
    std::set<float> times{0};
    for (const Cue& cue : clip.cues) {
        if (!cue.events.empty() || !cue.effects.empty() || cue.hitBoxes) times.insert(cue.time);
    }
    // Rounds up to whole rows: 3 times give (3 + 7) / 8 * 8 = 8, and 9 give 16. No cue is dropped
    // for want of room.
    const size_t count = (times.size() + framesToAClip - 1) / framesToAClip * framesToAClip;
    const std::vector<float> poseTimes = clip.motion.KeyTimes();
    for (const float time : poseTimes) {
        // Poses only take places that the cues left free, so they never add a row. A pose at the
        // time of a cue is the same entry in the set.
        if (!clip.motion.IsCycle() && times.size() < count) times.insert(time);
    }
    std::vector<float> moments(times.begin(), times.end());
    while (moments.size() < count) {
        // The last gap runs to the clip's end.
        const auto gapAfter = [&](size_t i) {
            return (i + 1 < moments.size() ? moments[i + 1] : clip.length) - moments[i];
        };
        // Halves the widest gap, the earliest among equals. With only 0 in a clip of one second,
        // this adds 0.5, 0.25 and 0.75, then the odd eighths, which makes eight even steps.
        size_t widest = 0;
        for (size_t i = 1; i < moments.size(); ++i) {
            if (gapAfter(i) > gapAfter(widest)) widest = i;
        }
        moments.push_back(moments[widest] + gapAfter(widest) / 2);
        // The gaps are measured between neighbours, so the order must be restored before the next
        // round. The caller needs it as well.
        std::ranges::sort(moments);
    }
    return moments;
}

// Writes the time, then events as they are, effects with a star and hit boxes in brackets, such as
// "0.30 swing *dust [Fist]". An empty list of boxes still shows as "[]", unlike a cue that leaves
// the boxes alone.
std::string CaptionOf(const FigureClip& clip, float time) {
    std::string caption = fmt::format("{:.2f}", time);
    for (const Cue& cue : clip.cues) {
        // Comparing floats exactly works because the moments are copies of the cues' times. A
        // moment from the middle of a gap gets the bare time.
        if (cue.time != time) continue;
        for (const std::string& event : cue.events) caption += " " + event;
        for (const std::string& effect : cue.effects) caption += " *" + effect;
        if (cue.hitBoxes) caption += fmt::format(" [{}]", fmt::join(*cue.hitBoxes, " "));
    }
    return caption;
}

// Draws each side as a thin quad of two triangles. A round shape is approximated by 40 sides.
void Outline(Painter& painter, const Shape& shape, float width, Color color) {
    const int sides = shape.round ? 40 : 4;
    const Affine place = Affine::Of(shape.center, shape.angle, shape.halfSize);
    // Corners are found on a shape of half size 1 and then placed. A box's first corner lies at 45
    // degrees, about (0.71, 0.71), and the factor of root 2 moves it out to (1, 1).
    const auto corner = [&](int i) {
        const Vec2 onCircle = Direction(45 + 360.0f * static_cast<float>(i) / sides);
        return place.Point(shape.round ? onCircle : onCircle * std::sqrt(2.0f));
    };
    for (int i = 0; i < sides; ++i) {
        const Vec2 from = corner(i);
        const Vec2 to = corner(i + 1);
        // The corners go round by rising angle, so a further quarter turn points inwards and the
        // line's width stays within the shape.
        const Vec2 across = Direction(AngleOf(to - from) + 90) * width;
        std::vector<Vertex> vertices;
        for (const Vec2 point : {from, to, to + across, from, to + across, from + across})
            vertices.push_back({.position = point, .color = color});
        painter.Triangles({}, vertices, Blend::normal);
    }
}

/// A figure on a stage of its own, playing one clip.
class Take {
public:
    // Keeps a reference to the clip, which must outlive the take. The actor gets its skin before
    // it joins the stage and is made active.
    Take(Playtest& test, const XmlElement& tree, const std::string& skin, const FigureClip& clip)
        : test(test), clip(clip), stage(Scene::Create("FigureSheet")) {
        // Playing the clip steps the whole game, which may change its scene meanwhile.
        Scene::KeepAcrossScenes(stage);
        stage.position = stageOrigin;
        actor = TreeBuilder::Build(tree).release();
        actor->position = Vec2(0);
        skeleton = actor->GetInChildren<AnimatedFigure>();
        skeleton->skin = skin;
        skeleton->unscaled = skeleton->keysNodes = true;
        actor->SetParent(&stage);
        actor->SetActive(true);

        skeleton->Play(0, clip.name, clip.motion.IsCycle());
        // A cycle is shown on its second pass, when its cloth has settled.
        if (clip.motion.IsCycle()) time = -clip.length;
    }

    ~Take() { stage.Destroy(); }

    // Plays on until the clip's clock reaches the moment, which must not lie behind it. The game
    // moves by whole frames, so a shorter rest is played by slowing the figure: with 0.01 s left
    // at 60 frames a second, the time scale is 0.6. For a cycle the clock starts below zero, so
    // even moment 0 plays a full pass first.
    void PlayTo(float moment) {
        // The least step, as the loop runs once even if the moment is already reached, so that the
        // figure is posed and measured. It also absorbs the rounding of the summed steps.
        constexpr float hair = 1e-6f;
        do {
            const float step = std::clamp(moment - time, hair, test.FrameSeconds());
            skeleton->timeScale = step / test.FrameSeconds();
            test.Step();
            time += step;
            NoteExtent();
        } while (time < moment - hair);
    }

    /// All that the figure and its boxes have covered so far.
    Rect Extent() const { return extent; }

    // Places the view so that the cell is its left part, with the subject centred across and its
    // lowest point just above the caption. Both labels are moved along, because the scale may
    // differ between clips.
    Bitmap Photograph(Rect subject, const Layout& layout, const std::string& title,
                      const std::string& caption) {
        const Vec2 cellSize = layout.cellSize;
        const Vec2 room = cellSize - Vec2(2 * margin, 2 * labelHeight);
        const Vec2 fit = subject.Size() / room;
        // World units to a pixel, the largest of three so that width, height and the scale limit
        // all hold. A close-up has 388 by 332 pixels of room: a subject of 1 by 1 stays at 170
        // pixels to a unit, while one 4 units high gets 332 / 4 = 83.
        const float pixel = std::max({fit.x, fit.y, 1 / layout.mostToAUnit});
        const Vec2 corner(subject.Center().x - cellSize.x / 2 * pixel,
                          subject.min.y - labelHeight * pixel);
        // The view has the window's shape of 16:9, or the picture would be stretched. What lies
        // right of the cell is cut off below.
        const Rect view{corner, corner + Vec2(cellSize.y * 16 / 9, cellSize.y) * pixel};
        const Vec2 top = corner + Vec2(0, cellSize.y - labelHeight) * pixel;
        Label(titleLabel, title, top, room.x, pixel);
        Label(captionLabel, caption, corner, room.x, pixel);

        test.TheRenderer().DrawAlone(stage, view, backdrop,
                                     [&](Painter& painter) { DrawGuides(painter, view, pixel); });
        const Bitmap frame = test.TheRenderer().ReadPixels();
        const int width = static_cast<int>(cellSize.x);
        const int height = static_cast<int>(cellSize.y);
        // A frame 1080 pixels high is cut to 1080 * 400 / 380 = 1136 wide for a close-up, then
        // shrunk to the cell. The cell must therefore be no wider than 16:9.
        return frame.Cropped(0, 0, frame.height * width / height, frame.height)
            .Resized(width, height);
    }

private:
    // Visits only colliders that are live at this moment, so a box shows just in the frames where
    // it is on.
    template <class Visit>
    void ForEachShape(const Visit& visit) const {
        actor->ForEach([&](Node& node) {
            for (const auto& component : node.Components()) {
                const auto* collider = dynamic_cast<const Collider*>(component.get());
                if (collider && collider->IsLive()) visit(*collider);
            }
        });
    }

    // Widens the extent by the figure's present bounds and by the live boxes that the clip keys.
    // Other colliders are left out, so that a large one does not shrink the figure.
    void NoteExtent() {
        const auto cover = [&](Vec2 point) {
            extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
        };
        const Rect bounds = skeleton->View().Bounds();
        for (const Vec2 point : {bounds.min, bounds.max})
            cover(skeleton->node().WorldTransform().Point(point));
        ForEachShape([&](const Collider& collider) {
            if (!IsKeyed(collider.node())) return;
            cover(collider.WorldShape().Bounds().min);
            cover(collider.WorldShape().Bounds().max);
        });
    }

    // Tells whether the node lies within one that some cue of the clip names as a hit box, at
    // whatever time. The names are resolved from the skeleton's node.
    bool IsKeyed(const Node& node) const {
        for (const Cue& cue : clip.cues) {
            for (const std::string& name : cue.hitBoxes.value_or(std::vector<std::string>())) {
                const Node* box = skeleton->node().Resolve(name);
                if (box && node.IsWithin(*box)) return true;
            }
        }
        return false;
    }

    // Makes the text on first use and reuses it for later frames. An empty text clears the title
    // after a clip's first cell.
    void Label(Text*& label, const std::string& words, Vec2 place, float width, float pixel) {
        if (!label) label = &Scene::Create("Label", &stage).Add<Text>();
        label->style = {.font = Font::bold, .size = 18, .minSize = 11, .align = Align::left};
        label->sortingLayer = {1000};
        label->SetPlainText(words);
        Node& node = label->node();
        node.pivot = Vec2(0);
        node.size = Vec2(width, labelHeight) * worldUnit;
        // Together with the size above this gives width * pixel world units, so a label keeps its
        // size in the picture at every zoom.
        node.scale = Vec2(pixel / worldUnit);
        node.SetWorldPosition(place + Vec2(margin * pixel, 0));
    }

    // Draws the ground, a tick at each whole unit and the outlines of the live shapes. The tick at
    // the stage's origin is twice as long, which shows how far a clip carries the figure.
    void DrawGuides(Painter& painter, Rect view, float pixel) const {
        const Paint line{white.WithAlpha(0.5f)};
        const float y = stageOrigin.y;
        painter.Fill({}, {{view.min.x, y - pixel}, {view.max.x, y}}, line);
        for (float x = std::ceil(view.min.x); x < view.max.x; ++x) {
            const float length = x == stageOrigin.x ? 8 : 4;
            painter.Fill({}, {{x - pixel, y - length * pixel}, {x + pixel, y}}, line);
        }
        ForEachShape([&](const Collider& collider) {
            const Color color = IsKeyed(collider.node()) ? hitBoxColor : white.WithAlpha(0.25f);
            Outline(painter, collider.WorldShape(), 1.5f * pixel, color);
        });
    }

    Playtest& test;
    const FigureClip& clip;
    Node& stage;
    Node* actor = nullptr;
    AnimatedFigure* skeleton = nullptr;
    Text* titleLabel = nullptr;
    Text* captionLabel = nullptr;
    // Where the clip stands, in seconds; below zero during the first pass of a cycle.
    float time = 0;
    // Starts as the point where the figure stands, so the ground is always in the picture.
    Rect extent{stageOrigin, stageOrigin};
};

// Sorts the names into clips and a skin. A name that is both counts as a clip, and of several
// skins the last one stays set on the model. The clips keep the order given, and the pointers lead
// into the library's figure.
std::vector<const FigureClip*> Choose(AnimatedFigure& model,
                                      const std::vector<std::string>& names) {
    const Figure* figure = FigureLibrary::Find(model.figure);
    if (!figure || figure->clips.empty()) throw Failure(model.figure + " has no clips");
    std::vector<const FigureClip*> clips;
    for (const std::string& name : names) {
        if (model.HasClip(name)) {
            clips.push_back(&figure->clips[IndexOf(figure->clips, name)]);
        } else if (model.HasSkin(name)) {
            model.SetSkin(name);
        } else {
            throw Failure(model.figure + " has no clip or skin " + name);
        }
    }
    // With no names, or only a skin, all clips are shown.
    if (!clips.empty()) return clips;
    for (const FigureClip& clip : figure->clips) clips.push_back(&clip);
    return clips;
}

std::vector<std::string> SavePages(std::span<const Bitmap> cells, const Layout& layout,
                                   const std::string& file) {
    const std::string stem = std::filesystem::path(file).replace_extension();
    std::vector<std::string> pages;
    while (!cells.empty()) {
        const size_t count = std::min<size_t>(cells.size(), layout.columns * layout.rowsToAPage);
        // The first page gets the name as given. For "out/hero.png" the next is "out/hero-2.png",
        // since one page is already listed.
        pages.push_back(pages.empty() ? file : fmt::format("{}-{}.png", stem, pages.size() + 1));
        if (!Bitmap::Grid(cells.first(count), layout.columns).SavePng(pages.back()))
            throw Failure("cannot write " + pages.back());
        // The last page may be shorter: 100 cells at 48 to a page give 48, 48 and 4.
        cells = cells.subspan(count);
    }
    return pages;
}

}  // namespace

std::vector<std::string> SaveFigureSheet(Playtest& test, const std::string& figureOrTree,
                                         const std::string& file,
                                         const std::vector<std::string>& names) {
    const XmlElement tree = FigureStage(figureOrTree);
    // This model is never played. It only answers which clips and skins exist and carries the
    // chosen skin to the takes.
    const std::unique_ptr<Node> model = TreeBuilder::Build(tree);
    AnimatedFigure& skeleton = *model->GetInChildren<AnimatedFigure>();

    const std::vector<const FigureClip*> clips = Choose(skeleton, names);
    const Layout& layout = clips.size() <= mostClipsCloseUp ? closeUp : overview;

    std::vector<Bitmap> cells;
    for (const FigureClip* clip : clips) {
        Take rehearsal(test, tree, skeleton.skin, *clip);
        // Runs to the very end, past the last moment shown, so the extent is complete before the
        // first photograph.
        rehearsal.PlayTo(clip->length);
        Take take(test, tree, skeleton.skin, *clip);
        std::string title = fmt::format("{}  {:g} s", clip->name, clip->length);
        for (const float moment : MomentsOf(*clip)) {
            take.PlayTo(moment);
            // The exchange empties the title, so only the first cell of a clip bears it.
            cells.push_back(take.Photograph(rehearsal.Extent(), layout, std::exchange(title, {}),
                                            CaptionOf(*clip, moment)));
        }
    }
    return SavePages(cells, layout, file);
}

}  // namespace korvel
