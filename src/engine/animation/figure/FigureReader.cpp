/*
 * Turns the gathered definitions of a figure and its baked drawing into a Figure. ReadFigure
 * copies bones and parts, then one reader goes through the definitions kind by kind, changing
 * names into indices of bones and trails. Each kind relies on those read before it: poses need the
 * limbs, and the cues of clips need the trails. An entry that lacks something essential is
 * reported and left out, while an optional field that is absent keeps its default. Names that an
 * included file uses but this figure lacks are passed over without a report.
 */
#include "engine/animation/figure/FigureReader.h"

#include "engine/animation/figure/PoseReader.h"
#include "engine/base/Strings.h"
#include "engine/io/XmlReader.h"

namespace korvel {
namespace {

/// Overwrites `value` if the element has the attribute and it is sound.
template <class T>
void Read(const XmlElement& element, std::string_view attribute, T& value) {
    XmlReader reader(element);
    reader(attribute, value);
}

// Copies the words, since Words gives views and a Cue keeps its names for longer.
std::vector<std::string> NameList(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    return {words.begin(), words.end()};
}

// Fills in the figure it is given. It holds references to the source and the figure, and its
// PoseReader shares the same rig, so limbs added here are seen there as well.
class FigureReader {
public:
    FigureReader(FigureSource& source, Figure& figure)
        : source(source), figure(figure), rig(figure.rig), poses(source, figure.rig) {}

    // Limbs come first because a pose has an entry for each limb of the rig, and trails come
    // before clips because ReadTrails looks them up by index.
    void ReadAll() {
        for (const XmlElement* limb : source.All("limb")) ReadLimb(*limb);
        for (const XmlElement* spring : source.All("spring")) ReadSpring(*spring);
        for (const XmlElement* trail : source.All("trail")) ReadTrail(*trail);
        for (const XmlElement* skin : source.All("skin")) ReadSkin(*skin);
        for (const XmlElement* pose : source.All("pose")) CheckPose(*pose);
        for (const XmlElement* clip : source.All("clip")) ReadClip(*clip);
        // A bone's parent has a lower index than the bone itself, so sorting by bone puts the
        // springs of parents first.
        std::ranges::sort(figure.springs, {}, &Figure::Spring::bone);
    }

private:
    // Gives -1 for a missing or unknown bone, which callers check before using it as an index. In
    // an included file an unknown bone is no fault, so there the -1 comes without a report.
    int ReadBone(const XmlElement& element, std::string_view field) {
        const XmlAttribute* name = Require(element, field);
        if (!name) return -1;
        const int bone = IndexOf(rig.bones, name->value);
        if (bone < 0 && !source.IsShared(name->place))
            source.Fail(*name, fmt::format("the drawing has no bone \"{}\"", name->value));
        return bone;
    }

    void ReadPositive(const XmlElement& element, std::string_view field, float& value) {
        float written = 1;
        Read(element, field, written);
        const XmlAttribute* attribute = element.Find(field);
        if (!attribute) return;
        // Written as a negation so that NaN is turned down too.
        if (!(written > 0)) return source.Fail(*attribute, "expected a number above 0");
        value = written;
    }

    // Both indices must be valid, and `field` must be an attribute that ReadBone has already
    // found, as its place is used for the report.
    bool ExpectChild(const XmlElement& limb, std::string_view field, int bone, int parent) {
        if (rig.bones[bone].parent == parent) return true;
        source.Fail(*limb.Find(field),
                    fmt::format("expected a bone directly within \"{}\"", rig.bones[parent].name));
        return false;
    }

    void ReadLimb(const XmlElement& element) {
        ExpectOnly(element, "name upper lower end tip bend");
        Limb limb{.name = std::string(element.Get("name")),
                  .upper = ReadBone(element, "upper"),
                  .lower = ReadBone(element, "lower"),
                  .end = element.Find("end") ? ReadBone(element, "end") : -1};
        if (limb.upper < 0 || limb.lower < 0) return;
        if (!ExpectChild(element, "lower", limb.lower, limb.upper)) return;
        if (limb.end >= 0 && !ExpectChild(element, "end", limb.end, limb.lower)) return;
        // Without a usable `end` bone nothing tells where the limb stops, so `tip` has to. This
        // also holds when `end` names a bone that the drawing lacks.
        if (limb.end < 0 && !Require(element, "tip")) return;
        // The pivot of the end bone is only the default: a written `tip` is read afterwards and
        // replaces it.
        if (limb.end >= 0) limb.tip = rig.bones[limb.end].pivot;
        Read(element, "bend", limb.bend);
        Read(element, "tip", limb.tip);
        rig.limbs.push_back(std::move(limb));
    }

    // Guesses a spring's weight point from the bone's first existing picture, by going from the
    // pivot through the centre of the ink and as far again beyond it. With the pivot at y 20 and
    // the centre at y 50, the tip lands at y 80.
    Vec2 FarEndOf(int bone) const {
        const Vec2 pivot = rig.bones[bone].pivot;
        for (const Figure::Part& part : figure.parts) {
            // The ink counts y upwards and the pivot downwards, so y is flipped before the two are
            // mixed.
            if (part.bone == bone && part.picture.Exists())
                return Lerp(pivot, part.picture.Ink().Center() * Vec2(1, -1), 2);
        }
        // With no picture to go by, the tip hangs 50 below the pivot, as y grows downwards in the
        // drawing.
        const Vec2 hanging(0, 50);
        return pivot + hanging;
    }

    void ReadSpring(const XmlElement& element) {
        ExpectOnly(element, "bone tip stiffness damping limit");
        Figure::Spring spring{.bone = ReadBone(element, "bone")};
        if (spring.bone < 0) return;
        spring.tip = FarEndOf(spring.bone);
        Read(element, "tip", spring.tip);
        ReadPositive(element, "stiffness", spring.stiffness);
        ReadPositive(element, "damping", spring.damping);
        ReadPositive(element, "limit", spring.limit);
        figure.springs.push_back(spring);
    }

    void ReadTrail(const XmlElement& element) {
        ExpectOnly(element, "name bone from to color time");
        Figure::Trail trail;
        trail.name = element.Get("name");
        trail.bone = ReadBone(element, "bone");
        if (trail.bone < 0 || !Require(element, "to")) return;
        // A trail starts at the bone's pivot unless `from` is written; `to` has no such default
        // and is required.
        trail.from = rig.bones[trail.bone].pivot;
        Read(element, "from", trail.from);
        Read(element, "to", trail.to);
        Read(element, "color", trail.color);
        ReadPositive(element, "time", trail.time);
        figure.trails.push_back(std::move(trail));
    }

    void ReadSkin(const XmlElement& element) {
        ExpectOnly(element, "name", "attach");
        // The skin is added before its pieces are read, so it keeps its place in the list even if
        // some of them are left out.
        Figure::Skin& skin = figure.skins.emplace_back();
        skin.name = element.Get("name");
        for (const XmlElement& attach : element.children) ReadPiece(attach, skin);
    }

    void ReadPiece(const XmlElement& element, Figure::Skin& skin) {
        ExpectOnly(element, "bone picture angle scale offset");
        const int bone = ReadBone(element, "bone");
        if (bone < 0 || !Require(element, "picture")) return;
        Picture picture;
        float angle = 0;
        Vec2 offset(0);
        Vec2 scale(1);
        Read(element, "picture", picture);
        Read(element, "angle", angle);
        Read(element, "offset", offset);
        // A single number scales both axes alike; anything else is read as a pair, and (1, 1)
        // stays if there is none.
        if (const std::optional<float> both = ParseNumber<float>(element.Get("scale"))) {
            scale = Vec2(*both);
        } else {
            Read(element, "scale", scale);
        }
        // The bone's own parts are already in the drawing's space, but a skin picture has an
        // origin of its own, which this puts on the pivot, moved by `offset`.
        const Affine place = Affine::Of(rig.bones[bone].pivot + offset, angle, scale);
        skin.pieces.push_back({bone, std::move(picture), place});
    }

    /// Finds the faults of the figure's own poses even if no clip uses them yet.
    void CheckPose(const XmlElement& element) {
        Pose pose = rig.RestPose();
        // The pose is thrown away; only the reports matter. Included poses are skipped, since they
        // may be meant for figures with other bones.
        if (!source.IsShared(element.place)) poses.Apply(element, pose);
    }

    // An empty result stands for "smooth", which Motion draws as a curve through the keys. It is
    // not the same as a missing attribute, which gives `otherwise`. An unknown name is reported
    // and then counts as smooth.
    std::optional<Ease> ReadEase(const XmlElement& element, std::optional<Ease> otherwise) {
        const XmlAttribute* name = element.Find("ease");
        if (!name) return otherwise;
        const std::optional<Ease> ease = EnumFromName<Ease>(name->value);
        if (!ease && name->value != "smooth")
            source.Fail(*name, fmt::format("there is no ease \"{}\"", name->value));
        return ease;
    }

    // Gives a time within the two limits whatever is written, so keys stay in order. After a key
    // at 0.5, one written at 0.3 is reported and put at 0.5. Equal times are allowed: Motion makes
    // a jump of them.
    float ReadTime(const XmlElement& key, float earliest, float latest) {
        const XmlAttribute* at = Require(key, "at");
        if (!at) return earliest;
        float time = earliest;
        Read(key, "at", time);
        if (time >= earliest && time <= latest) return time;
        source.Fail(*at, time < earliest ? "keys must be in order, from 0"
                                         : "the key is after the end of its clip");
        return earliest;
    }

    // Unknown names are dropped from the list, so the result holds only valid indices into
    // `figure.trails`.
    std::vector<int> ReadTrails(const XmlAttribute& names) {
        std::vector<int> trails;
        for (const std::string_view name : Words(names.value)) {
            if (const int trail = IndexOf(figure.trails, name); trail >= 0) {
                trails.push_back(trail);
            } else if (!source.IsShared(names.place)) {
                source.Fail(names, fmt::format("there is no trail \"{}\"", name));
            }
        }
        return trails;
    }

    void ReadCue(const XmlElement& key, float time, FigureClip& clip) {
        Cue cue;
        cue.time = time;
        cue.events = NameList(key.Get("event"));
        cue.effects = NameList(key.Get("effect"));
        // Presence counts here, not content: an attribute without names still sets a list, which
        // differs from leaving the hit boxes as they are.
        if (const XmlAttribute* boxes = key.Find("hitBox")) cue.hitBoxes = NameList(boxes->value);
        if (const XmlAttribute* trails = key.Find("trail")) cue.trails = ReadTrails(*trails);
        if (!cue.events.empty() || !cue.effects.empty() || cue.hitBoxes || cue.trails)
            clip.cues.push_back(std::move(cue));
    }

    void ReadClip(const XmlElement& element) {
        ExpectOnly(element, "name length ease", "key");
        FigureClip clip;
        clip.name = element.Get("name");
        // Without a written length no key can be too late, and the time of the last key becomes
        // the length: keys at 0, 0.4 and 1.2 make a clip of 1.2.
        float length = INFINITY;
        ReadPositive(element, "length", length);
        const std::optional<Ease> clipEase = ReadEase(element, Ease::inOutSine);

        std::vector<PosedKey> keys;
        float time = 0;
        for (const XmlElement& key : element.children) {
            time = ReadTime(key, time, length);
            const std::optional<Ease> ease = ReadEase(key, clipEase);
            ReadCue(key, time, clip);
            // A key without a pose only sets off its cue. It still moves `time` on, so it limits
            // the keys after it.
            if (!PoseReader::IsPosed(key)) continue;
            // A key builds on the pose of the posed key before it, so it need only name what
            // changes. The first one, and any with a `pose` of its own, starts from rest instead.
            Pose pose = keys.empty() || key.Find("pose") ? rig.RestPose() : keys.back().pose;
            poses.Apply(key, pose);
            keys.push_back({time, std::move(pose), ease});
        }

        clip.length = std::isfinite(length) ? length : time;
        // Happens for a clip without a length whose keys, if any, are all at 0. It is dropped, as
        // a motion needs time to run in.
        if (clip.length <= 0) return ContentError(element.place, "length", "clip needs it");
        clip.motion = Motion(rig, std::move(keys), clip.length);
        figure.clips.push_back(std::move(clip));
    }

    FigureSource& source;
    Figure& figure;
    Rig& rig;
    PoseReader poses;
};

}  // namespace

Figure ReadFigure(const BakedRig& drawing, FigureSource& source) {
    Figure figure;
    // The bones must be in place before the reader runs, since it looks up names, parents and
    // pivots in them.
    figure.rig.bones = drawing.bones;
    for (const auto& [bone, picture] : drawing.parts)
        figure.parts.push_back({bone, Picture(picture)});
    FigureReader(source, figure).ReadAll();
    // Taken after the limbs have been read, so that the rest pose has an entry for each of them.
    figure.rest = figure.rig.RestPose();
    return figure;
}

}  // namespace korvel
