/*
 * Builds the text term of a skill and the damage figures that fill it, from the hero's base attack
 * and the skill's saved level.
 */
#include "game/economy/roster/SkillDescription.h"

#include "engine/base/Numbers.h"
#include "game/core/heroes/HeroesData.h"

namespace korvel {

std::string Highlight(const std::string& value) {
    return " <color=#00ff00ff>" + value + "</color>";
}

SkillDescription SkillDescription::Of(const HeroInfo& hero, int index) {
    SkillDescription description;
    description.term =
        "P" + std::to_string(static_cast<int>(hero.heroType)) + "S" + std::to_string(index + 1);
    const std::vector<float>& hits = hero.dataSkill.GetDataLevel(index).attackPer;
    const auto damage = [&](float percent) {
        // A base attack of 40 and a hit of 150 percent give 60.
        return Highlight(Numbers::F0(hero.attackStart * percent / 100));
    };
    // A single hit is named "@%", while several are numbered "@1%", "@2%" and so on; without hits
    // there are no parameters.
    if (hits.size() == 1) description.parameters["@%"] = damage(hits[0]);
    for (size_t j = 0; hits.size() > 1 && j < hits.size(); ++j)
        description.parameters["@" + std::to_string(j + 1) + "%"] = damage(hits[j]);
    return description;
}

}  // namespace korvel
