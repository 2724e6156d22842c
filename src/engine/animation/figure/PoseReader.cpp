/*
 * Lays the attributes of a `pose` or `key` element over a pose that is already filled in. The
 * poses it builds on go first, by recursion, then bones and lists in the order they are written,
 * then limbs. Each step marks what it touches as named, which decides what a later overlay copies.
 * Problems are reported to the source, and a bone or limb value that is refused leaves the pose as
 * it was.
 */
#include "engine/animation/figure/PoseReader.h"

#include <span>

#include "engine/base/Strings.h"

namespace korvel {
namespace {

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

bool IsKeyField(std::string_view name) {
    return IsAmong(name, {"at", "ease", "event", "hitBox", "trail", "effect"});
}

/// Empty unless every word is a number.
std::vector<float> Numbers(std::span<const std::string_view> words) {
    std::vector<float> numbers;
    for (const std::string_view word : words) {
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number || !std::isfinite(*number)) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

// A key with only `at` and `event` is not posed, nor is one without attributes; `pose` or the name
// of a bone or limb makes it so.
bool PoseReader::IsPosed(const XmlElement& key) {
    return !std::ranges::all_of(key.attributes, IsKeyField, &XmlAttribute::name);
}

void PoseReader::Apply(const XmlElement& element, Pose& pose) {
    const bool isKey = element.tag == "key";
    const std::string_view basesField = isKey ? "pose" : "from";
    // Holds the elements whose bases are being applied, so a pose that leads back to itself is
    // found before the recursion runs on. It is taken out again afterwards, so two bases may share
    // a third.
    open.insert(&element);
    if (const XmlAttribute* bases = element.Find(basesField)) ApplyBases(*bases, pose);
    open.erase(&element);

    // Limbs come last, because an angle for one of their bones frees them.
    std::vector<const XmlAttribute*> limbs;
    for (const XmlAttribute& attribute : element.attributes) {
        const std::string& name = attribute.name;
        if (name == basesField || (isKey ? IsKeyField(name) : name == "name")) continue;
        if (IsAmong(name, {"show", "hide", "front", "behind"})) {
            ApplyList(attribute, pose);
        } else if (IndexOf(rig.limbs, name) >= 0) {
            // Limbs are looked up first, so a limb hides a bone of the same name.
            limbs.push_back(&attribute);
        } else {
            ApplyBone(attribute, pose);
        }
    }
    for (const XmlAttribute* limb : limbs) ApplyLimb(*limb, pose);
}

void PoseReader::ApplyBases(const XmlAttribute& names, Pose& pose) {
    for (const std::string_view name : Words(names.value)) {
        const XmlElement* base = source.Find("pose", name);
        if (!base) {
            source.Fail(names, fmt::format("there is no pose \"{}\"", name));
        } else if (open.contains(base)) {
            source.Fail(names, fmt::format("the pose \"{}\" is built on itself", name));
        } else {
            Apply(*base, pose);
        }
    }
}

void PoseReader::ApplyBone(const XmlAttribute& attribute, Pose& pose) {
    const int index = FindBone(attribute, attribute.name);
    if (index < 0) return;
    // A word that is no finite number empties the whole list, so it ends in the same error as a
    // wrong count.
    const std::vector<float> numbers = Numbers(Words(attribute.value));
    const size_t count = numbers.size();
    if (count != 1 && count != 3 && count != 5 && count != 6)
        return source.Fail(attribute, "expected \"angle [dx dy [scaleX scaleY [alpha]]]\"");

    BonePose& bone = pose.bones[index];
    bone.named = true;
    bone.angle = numbers[0];
    // Numbers left out keep what the bases gave: "10 4 0" sets the angle and offset but leaves
    // scale and alpha.
    if (count >= 3) bone.offset = {numbers[1], numbers[2]};
    if (count >= 5) bone.scale = {numbers[3], numbers[4]};
    if (count == 6) bone.alpha = numbers[5];
    FreeLimbsOf(index, pose);
}

void PoseReader::FreeLimbsOf(int bone, Pose& pose) const {
    for (size_t i = 0; i < rig.limbs.size(); ++i) {
        const Limb& limb = rig.limbs[i];
        // The goal is reset but stays named, so that an overlay carries the release over and ends
        // a reach in the pose below.
        if (bone == limb.upper || bone == limb.lower) pose.limbs[i] = {.named = true};
        // Turning the end bone gives up only its held angle; the limb goes on reaching.
        if (bone == limb.end) pose.limbs[i].holdsEnd = false;
    }
}

void PoseReader::ApplyLimb(const XmlAttribute& attribute, Pose& pose) {
    const int index = IndexOf(rig.limbs, attribute.name);
    const Limb& limb = rig.limbs[index];
    LimbPose& goal = pose.limbs[index];
    std::vector<std::string_view> words = Words(attribute.value);
    // An empty value lets go of the limb, so that its bones keep their plain angles.
    if (words.empty()) return FreeLimbsOf(limb.upper, pose);

    int anchor = -1;
    // A first word that is not a number names the anchor; without one the target is a point of the
    // figure itself.
    if (!ParseNumber<float>(words.front())) {
        anchor = FindBone(attribute, words.front());
        if (anchor < 0) return;
        // An anchor that hangs on the limb would move as the limb bends, and take the target with
        // it.
        if (Carries(limb, anchor)) return source.Fail(attribute, "a limb cannot reach for itself");
        words.erase(words.begin());
    }
    const std::vector<float> numbers = Numbers(words);
    if (numbers.size() != 2 && numbers.size() != 3)
        return source.Fail(attribute, "expected \"[bone] x y [angle]\"");
    const bool hasAngle = numbers.size() == 3;
    if (hasAngle && limb.end < 0 && !source.IsShared(attribute.place))
        return source.Fail(attribute, "this limb has no end bone to turn");

    // Without a new angle the end stays held only if it was held from the same anchor, since
    // `endAngle` is measured from there. This has to read the old anchor before it is replaced
    // below.
    goal.holdsEnd = limb.end >= 0 && (hasAngle || (goal.holdsEnd && goal.anchor == anchor));
    if (hasAngle) goal.endAngle = numbers[2];
    goal.reaches = goal.named = true;
    goal.anchor = anchor;
    goal.target = {numbers[0], numbers[1]};
    // Reaching sets the angles of these bones, so an overlay must take them along with their
    // offset and scale.
    pose.bones[limb.upper].named = pose.bones[limb.lower].named = true;
    if (goal.holdsEnd) pose.bones[limb.end].named = true;
}

void PoseReader::ApplyList(const XmlAttribute& list, Pose& pose) {
    const bool reorders = IsAmong(list.name, {"front", "behind"});
    const Depth depth = list.name == "front" ? Depth::front : Depth::behind;
    for (BonePose& bone : pose.bones) {
        // A `front` or `behind` list replaces the earlier one: after "a b" in a base, "b" alone
        // puts a back among the others. Lists of `show` and `hide` only add.
        if (reorders && bone.depth == depth) bone.depth = Depth::asDrawn;
    }
    for (const std::string_view name : Words(list.value)) {
        const int index = FindBone(list, name);
        if (index < 0) continue;
        BonePose& bone = pose.bones[index];
        bone.named = true;
        if (reorders) {
            bone.depth = depth;
        } else {
            bone.shown = list.name == "show";
        }
    }
}

// Climbs from the bone through its parents until it meets the limb's upper bone or passes the root
// at -1.
bool PoseReader::Carries(const Limb& limb, int bone) const {
    return bone >= 0 && (bone == limb.upper || Carries(limb, rig.bones[bone].parent));
}

// Returns -1 for an unknown bone, and does so silently where the attribute's place is shared, so
// callers must check the index.
int PoseReader::FindBone(const XmlAttribute& attribute, std::string_view name) {
    const int index = IndexOf(rig.bones, name);
    if (index < 0 && !source.IsShared(attribute.place))
        source.Fail(attribute, fmt::format("the drawing has no bone \"{}\"", name));
    return index;
}

}  // namespace korvel
