#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class PlayerControl;
class Text;

/// What the victory, defeat and pause screens share: their entrance and the ways out of a battle.
class BattlePopup : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    static constexpr float scaleInSeconds = 0.4f;

    static PlayerControl& Hero();
    /// The wave that a survival run has reached.
    static int Wave();

    /// Then calls back, if one is given.
    void ScaleIn(Action done = {});
    /// Names the campaign level that is chosen.
    void ShowLevel();
    /// Any interstitial that is due comes first.
    void AfterInterstitial(Action action);

    void LeaveForMenu();
    bool IsLeaving() const { return leaving; }
    /// The menu goes straight on to the next level, or to the arena's lobby.
    void LeaveForNext();
    /// Closes the screen and starts the battle again in place.
    void RestartBattle();

    Ref<Text> txtLevel;

private:
    Routine LoadMenu();

    Ref<Node> goLeft;
    /// Once the way to the menu is taken, the screen stays up until the scene goes; a second
    /// choice would hide it and end the load, leaving the overlay over a battle.
    bool leaving = false;
};

}  // namespace korvel
