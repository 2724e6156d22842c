/*
 * Decides whether a thing that content names really exists. Verify picks the lookup by the kind of
 * name: pictures, trees, figures, sounds and terms are looked up on their own, while clips, events
 * and skins are looked for in the skeleton nearest to the node that names them. Whatever is
 * missing is reported once with its place and field, and the answer is false. A mention points to
 * its owner, so it has to be verified while that node still lives.
 */
#include "check/MentionCheck.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/FigureLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/render/Picture.h"
#include "engine/scene/TreeLibrary.h"
#include "engine/ui/Terms.h"

namespace korvel::check {
namespace {

bool Expect(bool exists, const Mention& mention, std::string_view kind) {
    if (exists) return true;
    ContentError(mention.place, mention.field,
                 fmt::format("there is no {} \"{}\"", kind, mention.name));
    return false;
}

bool FigureExists(const std::string& name) {
    return FigureLibrary::Find(name) != nullptr;
}

// Searches below the owner first, then below each ancestor in turn, so a skeleton in a
// neighbouring branch is found when the climb reaches the shared parent.
const AnimatedFigure* NearestSkeleton(const Node& owner) {
    for (const Node* node = &owner; node; node = node->Parent()) {
        if (const auto* skeleton = node->GetInChildren<AnimatedFigure>()) return skeleton;
    }
    return nullptr;
}

using SkeletonQuestion = bool (AnimatedFigure::*)(std::string_view) const;

/// A name in a table, or one for a figure that only code chooses, is taken on trust.
bool ExpectInSkeleton(const Mention& mention, SkeletonQuestion has, std::string_view kind) {
    if (!mention.owner) return true;
    const AnimatedFigure* skeleton = NearestSkeleton(*mention.owner);
    // If the figure itself does not exist, its clips, events and skins cannot be looked up, so the
    // name passes. The order matters: `has` is asked only about a figure that was found.
    if (skeleton && (!FigureExists(skeleton->figure) || (skeleton->*has)(mention.name)))
        return true;
    const std::string lack = skeleton ? fmt::format("the figure \"{}\" has no", skeleton->figure)
                                      : "there is no skeleton for the";
    ContentError(mention.place, mention.field,
                 fmt::format("{} {} \"{}\"", lack, kind, mention.name));
    return false;
}

}  // namespace

bool Verify(const Mention& mention) {
    const std::string& name = mention.name;
    switch (mention.names) {
        case Names::Picture: return Expect(Picture(name).Exists(), mention, "picture");
        case Names::Tree: return Expect(TreeLibrary::Current().Find(name), mention, "tree");
        case Names::Figure: return Expect(FigureExists(name), mention, "figure");
        case Names::Sound: return Expect(Audio::HasSound(name), mention, "sound");
        case Names::Term: return Expect(Terms::Has(name), mention, "term");
        case Names::Clip: return ExpectInSkeleton(mention, &AnimatedFigure::HasClip, "clip");
        case Names::Event: return ExpectInSkeleton(mention, &AnimatedFigure::HasEvent, "event");
        case Names::Skin: return ExpectInSkeleton(mention, &AnimatedFigure::HasSkin, "skin");
        // There is no default case, so that a compiler that warns about switches can point out a
        // kind added later.
        case Names::Nothing: break;
    }
    return true;
}

}  // namespace korvel::check
