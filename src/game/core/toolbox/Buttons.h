#pragma once

#include "engine/ui/Button.h"

namespace korvel {
class Group;
}

namespace korvel::Extension {

/// Binds a button the standard way, for as long as the owner lives:
///     Extension::OnClick(*btnYes, *this, [this] { Confirm(); });
/// It replaces what the owner bound before. A tree's `onClick` takes the same road by itself; give
/// a button one or the other.
void OnClick(Button& button, Object& owner, Action action);

/// The standard click: its sound, a short pulse in real time, and then the action. A click on a
/// button whose node is being tweened is dropped.
void AnimateBtn(Button& button, Action action = {});
/// The same on any node, without the sound.
void AnimateBtn(Node& target, Action action = {});

/// Switches a button on or off. While it is off its label has the given alpha.
void HideButton(Button& button, bool interactable, float alpha);
/// The same for a whole group.
void Hide(Group& group, bool interactable, float alpha);

}  // namespace korvel::Extension
