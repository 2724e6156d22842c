#pragma once

#include "engine/render/camera/Camera.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/core/heroes/HeroesData.h"
#include "support/HeroTest.h"

namespace korvel {

/// Names each case of a table of moves, whose rows have a hero and a skill (0 for the five-hit
/// combo), after its move: "Hero2Combo", "Hero2Skill4".
struct NameByMove {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        const int skill = info.param.skill;
        return "Hero" + std::to_string(static_cast<int>(info.param.hero)) +
               (skill ? "Skill" + std::to_string(skill) : std::string("Combo"));
    }
};

/// A hero in the middle of the field, and foes to try its kit on.
class KitTest : public HeroTest {
protected:
    void Play(HeroType type) {
        StartAlone({.hero = type, .heroLevel = 20});
        Hero().node().position.x = 0;
        Hero().currentHP = Hero().hp = 1e6f;
        Advance(1);
    }

    /// Stands still and outlasts anything.
    PlayerControl& AddTarget(float distance, TypeCharacter side = TypeCharacter::Enemy) {
        PlayerControl& target = AddClone(side, distance);
        target.currentHP = target.hp = 1e6f;
        Step(2);
        return target;
    }

    /// One of the kit's five, by the catalogue's record or, if it has no button, by a plain one.
    void Cast(PlayerControl& hero, int skill) {
        const std::vector<Skill>& known = hero.dataHero->dataSkill.listSkill;
        const auto found = std::ranges::find(known, skill, &Skill::typeName);
        taught[0] =
            found != known.end() ? *found : Skill{.typeName = skill, .dataLevel = {{{100}}}};
        taught[0].usedTime = taught[0].usedTimeBoss2 = -100;
        hero.listSkillHero = taught;
        hero.UseSkill(0);
        EXPECT_TRUE(hero.isSkill);
    }

    /// Lets the hero strike all five hits of the combo, as a legendary weapon does.
    static void AllowFullCombo(PlayerControl& hero) {
        hero.typeItemDetail = TypeItemDetail::Legendary;
        hero.maxComboAttack = comboLength;
    }
    /// One of the kit's moves: 0 for the five-hit combo, else that skill.
    void Perform(PlayerControl& hero, int move) {
        if (move != 0) return Cast(hero, move);
        AllowFullCombo(hero);
        for (int press = 0; press < comboLength; ++press) hero.NormalAttack();
    }

    /// A foe's club, a blow held in a child node, swung at the hero's chest and left standing.
    Node& SwingClub(BaseCharacterController& striker) {
        Node& club = Build(
            R"(<node><node use="styles/battle/enemy-attack"><Box size="1 1"/></node></node>)");
        club.position = Hero().node().position + Vec2(0, 1);
        ArmAttack(club, &striker);
        return club;
    }

    static float Lost(const BaseCharacterController& target) {
        return target.hp - target.currentHP;
    }
    static bool ShowsBuff() { return Hub().uiGamePlay->effectBuff->IsActiveSelf(); }
    static bool ShowsOverlay() {
        const BattleScreen& screen = *Hub().screen;
        return screen.imgDark->IsActive() || screen.imgDark2->IsActive() ||
               screen.imgXich->IsActive();
    }

private:
    std::array<Skill, 1> taught;
};

}  // namespace korvel
