#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "game/core/BattleTypes.h"

namespace korvel {

class PlayerControl;

enum class BattleResult { victory, defeat };

/// What the battle needs of the canvas that lies over it: the overlays, the pickups' buffs and
/// the screens that end a fight.
class BattleScreen : public Component {
public:
    /// Shows the loading overlay for its time, and runs `onLoadingEnd` just before hiding it.
    /// Every attempt begins with this, so it also clears away what the last one left on show.
    virtual void Loading() = 0;
    /// Shows the loading overlay and leaves it on, before the scene is left.
    virtual void Loading1() = 0;
    /// Fades the pad in anew.
    virtual void ReplayControls() = 0;

    /// A fight ends once: the first to ask gets true and goes on to `ShowResult`. This also stops
    /// the arena's clock. A revive, or `Loading`, opens the fight again.
    bool ClaimResult() { return !std::exchange(isDecided, true); }
    void ReopenFight() { isDecided = false; }
    bool IsDecided() const { return isDecided; }
    /// Opens the victory or the defeat screen, unless one of them is open.
    virtual void ShowResult(BattleResult result) = 0;
    /// Opens the revive offer, if there is a video to watch and the hero has not been revived.
    virtual bool OfferRevive() = 0;
    /// Moves the victory screen's experience bar.
    virtual void UpdateExp(float exp, float nextExp) = 0;

    /// Gives the collector what a pickup other than a coin holds.
    virtual void StartBuff(TypeItemDrop pickup, PlayerControl& collector) = 0;

    /// The name of the player's account.
    virtual std::string PlayerName() const = 0;

    Action onLoadingEnd;
    /// This battle's one revive is used up.
    bool isRevied = false;

    // Whoever needs one of these shows it, and hides it again.
    /// The arrow that points the way to the next wave.
    Ref<Node> imgDirection;
    Ref<Node> imgBlood;
    /// A boss is coming.
    Ref<Node> warning;
    /// Two dimmings for skills, which fall behind the fighters.
    Ref<Node> imgDark;
    Ref<Node> imgDark2;
    /// The storm behind a skill of the fourth hero.
    Ref<Node> imgXich;

private:
    bool isDecided = false;
};

}  // namespace korvel
