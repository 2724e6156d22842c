#pragma once

#include <string>
#include <vector>

#include "game/battle/hub/BattleScreen.h"
#include "support/BattleTest.h"

namespace korvel {

struct LeaderboardArenaInfo;

/// Stands in for the screens that end a fight, and notes what it is asked to open.
class ScreenSpy : public BattleScreen {
public:
    void Loading() override {}
    void Loading1() override {}
    void ReplayControls() override {}
    void ShowResult(BattleResult result) override { results.push_back(result); }
    bool OfferRevive() override { return offersRevive; }
    void UpdateExp(float, float) override {}
    void StartBuff(TypeItemDrop, PlayerControl&) override {}
    std::string PlayerName() const override { return {}; }

    bool offersRevive = false;
    std::vector<BattleResult> results;
};

/// A hero alone on the field, who never lands a critical hit.
class HeroTest : public BattleTest {
protected:
    using Clips = std::vector<std::string>;

    /// At a level that unlocks every skill, unless told otherwise.
    void StartAlone(const BattleShortcut& battle = {.heroLevel = 20});
    /// Before the battle: puts a sword into the bag and into the first hero's hand.
    static void WieldSword(TypeItemDetail rarity, int id = 1, int star = 0);

    /// Puts the battle into the arena's mode and an opponent without a driver into it.
    static PlayerControl& AddOpponent(const LeaderboardArenaInfo& record, float distance = 6);
    /// Without a driver.
    static PlayerControl& AddClone(TypeCharacter side, float distance = -6);

    /// An attacker that is only health and an attack.
    static BaseCharacterController& AddDummy(float attack,
                                             TypeCharacter side = TypeCharacter::Enemy);
    /// Touches a hero with a hit box of the attacker's.
    void Strike(PlayerControl& victim, BaseCharacterController& attacker);
    static DamageAttack Hit(float damage) { return {.damage = damage, .canHurt = true}; }

    static ScreenSpy& SpyOnScreen();
    static float HeroX() { return Hero().node().position.x; }
    bool AwaitRest(const PlayerControl& hero = Hero());

    /// The clips that the player's hero has started, but for standing and walking.
    Clips started;
};

}  // namespace korvel
