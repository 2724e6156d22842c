/*
 * Ties the popup stack to the node's active state: enabling pushes the node, and disabling by
 * whatever route removes it.
 */
#include "game/menu/popups/PopupBase.h"

#include <limits>

#include "engine/animation/Tween.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

void PopupBase::Show() {
    // Activating an active node does not run OnEnable again, so the move to the front is made
    // here.
    if (IsShown()) ComeToFront();
    node().SetActive(true);
}

void PopupBase::OnEnable() {
    ComeToFront();
    if (!content) return;
    Tween::Kill(*content);
    content->scale = Vec2(0);
    Tween::Scale(*content, 1, scaleInSeconds).Easing(Ease::outBack).Unscaled();
}

void PopupBase::OnDisable() {
    if (CanvasMenu::Ins) CanvasMenu::Ins->Forget(node());
}

void PopupBase::ComeToFront() {
    node().SetSiblingIndex(std::numeric_limits<int>::max());
    if (!CanvasMenu::Ins) return;
    // Removing the old entry first keeps each popup on the stack once, at the top.
    CanvasMenu::Ins->Forget(node());
    CanvasMenu::Ins->Push(node());
}

}  // namespace korvel
