/*
 * Walks the scene once, at construction, into a flat list with parents before children, then sorts
 * it by canvas so that later entries lie over earlier ones. Transform, clip, alpha and pointer
 * blocking pass down the tree in a copy of the parent's entry. The queries search this list, but
 * still read rectangles and targets through its node pointers, so a survey must not outlive the
 * nodes.
 */
#include "engine/ui/pointer/ScreenSurvey.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

namespace korvel {
namespace {

using Entry = ScreenSurvey::Entry;

constexpr float faintestAlpha = 0.02f;

template <class T>
const T* Live(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

/// The part of the screen that the node's rectangle shows in; inside out if there is none.
Rect ShownRect(const Entry& entry) {
    return entry.transform.Bounds(entry.node->LocalRect()).Intersection(entry.clip);
}

bool IsHit(const Entry& entry, Vec2 point) {
    if (!entry.target || !entry.blocksPointer || !entry.clip.Contains(point)) return false;
    const Rect rect = entry.node->LocalRect();
    const Rect area{rect.min - entry.target->margin, rect.max + entry.target->margin};
    // A node scaled to nothing has no inverse, so the determinant is tested first. The point goes
    // into the node's space, where the margin scales with the node.
    return entry.transform.Determinant() != 0 &&
           area.Contains(entry.transform.Inverse().Point(point));
}

}  // namespace

ScreenSurvey::ScreenSurvey() {
    for (Node* node : Scene::Root().Children()) Visit(*node, {}, false);
    // Canvases of equal order fall back on their place in the tree, and the stable sort keeps the
    // walk's order within each canvas.
    std::ranges::stable_sort(entries, {}, &Entry::canvasDepth);
}

void ScreenSurvey::Visit(Node& node, const Entry& parent, bool onCanvas) {
    if (!node.IsActive()) return;
    Entry entry = parent;
    entry.node = &node;
    entry.transform = parent.transform * node.LocalTransform();
    if (const Canvas* canvas = node.Get<Canvas>()) {
        if (!canvas->IsLive()) return;
        onCanvas = true;
        entry.canvasDepth = {canvas->order, canvasCount++};
        // A nested canvas starts again from the full screen and so escapes the clips around it,
        // though it keeps the inherited transform, alpha and blocking.
        entry.clip = Rect::Around(Vec2(0), canvasSize);
    }
    if (onCanvas) {
        if (const Group* group = Live<Group>(node)) {
            entry.alpha *= group->alpha;
            entry.blocksPointer &= group->blocksPointer;
        }
        entry.target = PointerTarget::On(node);
        entries.push_back(entry);
        // Comes after the push, so that a clip cuts only the node's descendants and not the node
        // itself.
        if (Live<Clip>(node)) entry.clip = ShownRect(entry);
    }
    for (Node* child : node.Children()) Visit(*child, entry, onCanvas);
}

std::vector<const Entry*> ScreenSurvey::HitsAt(Vec2 point) const {
    std::vector<const Entry*> hits;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (IsHit(*entry, point)) hits.push_back(&*entry);
    }
    return hits;
}

const Entry* ScreenSurvey::Find(const Node& node) const {
    const auto found = std::ranges::find(entries, &node, &Entry::node);
    return found == entries.end() ? nullptr : &*found;
}

std::optional<Vec2> ScreenSurvey::PlaceOf(const Node& node) const {
    const Entry* entry = Find(node);
    if (!entry || entry->alpha < faintestAlpha || entry->transform.Determinant() == 0)
        return std::nullopt;
    const Rect shown = ShownRect(*entry);
    if (shown.Size().x < 0 || shown.Size().y < 0) return std::nullopt;
    return shown.Center();
}

Reach ScreenSurvey::ReachOf(const Node& node) const {
    const std::optional<Vec2> place = PlaceOf(node);
    if (!place) return Reach::hidden;
    const std::vector<const Entry*> hits = HitsAt(*place);
    if (hits.empty()) return Reach::inert;

    const Entry& top = *hits.front();
    // Entries lie in one vector in drawing order, so a higher address means drawn later. A target
    // inside the node does not cover it, and one beneath it, such as a label's button, takes the
    // tap.
    const bool liesOver = &top > Find(node) && !top.node->IsWithin(node);
    if (liesOver) return Reach::covered;
    if (!top.target->TakesTaps()) return Reach::inert;
    return top.IsDeaf() ? Reach::disabled : Reach::tappable;
}

}  // namespace korvel
