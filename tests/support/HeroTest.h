#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattlePad.h"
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
    void UpdateExp(float exp, float nextExp) override { expBars.emplace_back(exp, nextExp); }
    void StartBuff(TypeItemDrop, PlayerControl&) override {}
    std::string PlayerName() const override { return {}; }

    bool offersRevive = false;
    std::vector<BattleResult> results;
    std::vector<std::pair<float, float>> expBars;
};

/// Stands in for the heads-up display, and notes what it is told to show.
class HudSpy : public BattleHud {
public:
    struct Number {
        float value;
        bool isCrit;
        bool operator==(const Number&) const = default;
    };

    void UpdateHero(const Picture&, std::string_view nameHero) override { name = nameHero; }
    void UpdateHeroEnemy(const Picture&, std::string_view nameHero) override {
        enemyName = nameHero;
    }
    void UpdateHp(float hp, float maxHp) override { bar = hp / maxHp; }
    void UpdateHpEnemy(float hp, float maxHp) override { enemyBar = hp / maxHp; }
    void UpdateScore() override { ++scoreShown; }
    void UpdateComboHit() override {}
    int CountComboHit() const override { return comboHits; }
    void EffectLoseHp(float value, Vec2, bool isCrit, bool) override {
        numbers.push_back({value, isCrit});
    }
    void SetWave(int) override {}
    void ShowWave(int wave) override { banners.push_back(wave); }
    void ClearWave() override {}
    void FinalWave() override { banners.push_back(finalWave); }
    void ReadyArena() override {}
    void EndGameWhenNoInternet() override {}
    void LoadUsePet() override {}
    void LoadUsePetEnemy(bool) override {}
    void CheckUsePet() override {}
    void CheckUsePetEnemy() override {}
    void OnClickPet() override {}

    /// Stands for the final wave's banner among the numbered ones.
    static constexpr int finalWave = -1;

    std::string name, enemyName;
    float bar = -1, enemyBar = -1;
    int scoreShown = 0;
    int comboHits = 0;
    std::vector<Number> numbers;
    std::vector<int> banners;
};

/// Stands in for the on-screen buttons, and notes the cool-downs that they are told to show.
class PadSpy : public BattlePad {
public:
    void LoadSkill(int, const DataSkillInGame&) override {}
    void SetCoolDownSkill(int index, float time) override { skillCoolDowns[index] = time; }
    void SetCoolDownDash(float time) override { dashCoolDown = time; }
    void ClearBoosters() override {}
    bool ShowBooster(const Picture&) override { return true; }
    bool IsAuto() const override { return false; }
    void AutoFight(bool) override {}

    std::map<int, float> skillCoolDowns;
    float dashCoolDown = -1;
};

/// A hero alone on the field, who never lands a critical hit.
class HeroTest : public BattleTest {
protected:
    using Clips = std::vector<std::string>;

    /// At a level that unlocks every skill, unless told otherwise.
    void StartAlone(const BattleShortcut& battle = {.heroLevel = 20});
    /// Before the battle: puts a sword into the bag and into the first hero's hand.
    static void WieldSword(TypeItemDetail rarity, int id = 1, int star = 0);

    /// An arena match against a driven opponent of that hero, as the countdown begins: no items
    /// drop, and the player's hero outlasts anything.
    PlayerControl& MeetInArena(HeroType opponent);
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
    static HudSpy& SpyOnHud();
    static PadSpy& SpyOnPad();
    static float HeroX() { return Hero().node().position.x; }
    bool AwaitRest(const PlayerControl& hero = Hero());

    /// The clips that the player's hero has started, but for standing and walking.
    Clips started;
};

}  // namespace korvel
