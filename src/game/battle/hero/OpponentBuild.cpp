/*
 * Builds an arena opponent's strength, either from a leaderboard record or as a copy of the
 * player's stats. Of fills the gaps in a record by chance, so the same record can give different
 * opponents.
 */
#include "game/battle/hero/OpponentBuild.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"

namespace korvel {

namespace {

float StatFrom(std::string_view text, float playersOwn) {
    const std::optional<int> value = ParseNumber<int>(Trim(text));
    // Text that is no number, or a negative one, gives the player's own stat. Zero gives 40 to 80
    // percent of it, so 400 to 800 for 1000, while "350" is taken as 350.
    if (!value || *value < 0) return playersOwn;
    return *value == 0 ? playersOwn * Random::Range(0.4f, 0.8f) : static_cast<float>(*value);
}

int SkillCountAt(int level) {
    // Levels up to 7 give 2 skills, 8 to 11 give 3, and 12 upwards give 4.
    if (level > 11) return 4;
    return level > 7 ? 3 : 2;
}

TypeItemDetail WeaponFor(int skin) {
    if (skin > 0) return TypeItemDetail::Legendary;
    return Random::Range(0.0f, 1.0f) >= 0.5f ? TypeItemDetail::Rare : TypeItemDetail::Normal;
}

}  // namespace

OpponentBuild OpponentBuild::Of(const LeaderboardArenaInfo& record, float playerHp,
                                float playerAttack) {
    OpponentBuild build;
    build.hp = StatFrom(record.hp, playerHp);
    build.attack = StatFrom(record.damage, playerAttack);
    build.maxSkill = SkillCountAt(record.level);
    build.weapon = WeaponFor(record.skin_arena);
    // Reads build.weapon, so the weapon must be chosen first.
    build.maxComboAttack = ComboHitsOf(build.weapon);
    build.skin = record.skin_arena;
    return build;
}

OpponentBuild OpponentBuild::Mirror(float playerHp, float playerAttack) {
    return {.hp = playerHp, .attack = playerAttack, .maxSkill = 4, .maxComboAttack = 5, .skin = 3};
}

}  // namespace korvel
