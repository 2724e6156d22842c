/*
 * Plays clips in sequence on track 0 and detects the end by comparing each completed clip's name
 * with the last one's.
 */
#include "game/enemies/attacks/ClipChain.h"

#include <span>

#include "engine/animation/AnimatedFigure.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

void ClipChain::Fields(FieldVisitor& field) {
    field("ani", ani);
}

void ClipChain::OnCreate() {
    ani->completed.Connect(*this, [this](const std::string& clip) {
        if (clip == lastClip) OnChainEnd();
    });
}

void ClipChain::PlayInTurn(std::initializer_list<std::string> clips, float mixSeconds) {
    // Needs at least one clip, as an empty list has no last element.
    lastClip = *std::prev(clips.end());
    ani->Play(0, *clips.begin(), false);
    for (const std::string& clip : std::span(clips).subspan(1))
        ani->Queue(0, clip, false, mixSeconds);
}

void ClipChain::OnChainEnd() {
    // Climbs to the topmost node, so the pooled object must not be parented under anything else.
    Node* whole = &node();
    while (whole->Parent()) whole = whole->Parent();
    ObjectPool::Recycle(*whole);
}

}  // namespace korvel
