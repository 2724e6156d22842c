#pragma once

#include "engine/render/camera/Camera.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/core/heroes/HeroesData.h"
#include "support/HeroTest.h"

namespace korvel {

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
