/*
 * Turns the hero and pet tables into the records that the game uses, checking values as they are
 * read. `HeroTableReader` first takes what all heroes share, such as experience steps, skins and
 * skill buttons, and then works it into each hero's record. It gathers the result in its own
 * members and gives it away at the end, so one reader serves for one `Read`. Pets share nothing,
 * so plain functions read them.
 */
#include "game/core/tables/HeroTables.h"

#include <fmt/core.h>

#include "engine/base/Lists.h"
#include "engine/io/Table.h"
#include "game/core/items/ItemInfo.h"

namespace korvel {

namespace {

constexpr size_t heroCount = 5;
constexpr size_t petCount = 3;
constexpr size_t comboLength = 5;
constexpr size_t skillButtonCount = 4;
// One more than there are buttons. As no skill may repeat, each kit leaves one of its five skills
// without a button.
constexpr int skillsPerKit = 5;

// Aldric's kit takes its healing from the skill on the third button.
constexpr int healSkill = 4;
// Counts from 0, so 2 is the third button, while `healSkill` counts from 1 as `typeName` does.
constexpr int healButton = 2;
constexpr int cloneSkill = 5;

// What a button has in common for all heroes; which skill sits on it differs from hero to hero.
struct SkillButton {
    int levelUnlock = 0;
    /// The price of reaching each level.
    std::vector<int> coin;
};

class HeroTableReader {
public:
    explicit HeroTableReader(FieldVisitor& field) : field(field) {}

    // The shared fields come before `heroes` because `ReadHero` uses them. Read later, they would
    // reach the heroes empty.
    HeroTable Read() {
        ReadExperience();
        // One skin for each item set and one more: four sets would call for five skins.
        ReadList(field, "skins", skins, itemSetNames.size() + 1);
        field("iconDash", iconDash);
        field("iconJump", iconJump);
        ReadRows(field, "skillButtons", buttons.size(), [this](size_t i) {
            field("levelUnlock", buttons[i].levelUnlock);
            field("coin", buttons[i].coin);
        });
        ReadRows(field, "heroes", heroCount, [this](size_t i) { ReadHero(i); });
        // `table` is a member, so a plain return would copy it. The move leaves the reader spent.
        return std::move(table);
    }

private:
    void ReadExperience() {
        std::vector<float>& steps = table.listNextExp;
        field("listNextExp", steps);
        // The test for an empty list must come first, as `std::ranges::min` may not be given an
        // empty range.
        Require(field, "listNextExp", !steps.empty() && std::ranges::min(steps) > 0,
                "every level needs some experience");
    }

    void ReadHero(size_t index) {
        HeroInfo hero;
        // There are as many levels as experience steps: 40 steps give a `maxLevel` of 40.
        hero.maxLevel = static_cast<int>(table.listNextExp.size());
        field("heroType", hero.heroType);
        // Rows count from 0 and hero types from 1, so row 0 must be Player1 and row 4 Player5.
        Require(field, "heroType", hero.heroType == static_cast<HeroType>(index + 1),
                "heroes go from Player1 to Player5");
        field("nameHero", hero.nameHero);
        field("description", hero.description, Names::Term);
        field("prefab", hero.prefab);
        field("iconHero", hero.iconHero);
        field("gem", hero.gem);
        field("coin", hero.coin);
        ReadPositive(field, "levelToUnlock", hero.levelToUnlock);
        ReadPositive(field, "hpStart", hero.hpStart);
        ReadPositive(field, "attackStart", hero.attackStart);
        field("critHitStart", hero.critHitStart);
        field("critRateStart", hero.critRateStart);
        field("fileDataHero", hero.fileDataHero);
        Require(field, "fileDataHero", IsFreeFileName(hero.fileDataHero),
                "needs a .json file of its own");
        ReadList(field, "normalAttacks", hero.normalAttacks, comboLength);
        hero.dataSkill = ReadSkills(hero.heroType);
        // The skins are not moved out, since the next hero needs them too.
        table.listSkin.push_back({skins, hero.heroType});
        // Gives `hero` up, so it comes after the last use of its fields.
        table.dataHero.listHeroes.push_back(std::move(hero));
    }

    // Searches the heroes stored so far, and the one being read is not yet among them. Of two
    // heroes with the same file, the second is therefore the one that fails.
    bool IsFreeFileName(const std::string& name) const {
        return name.ends_with(".json") &&
               !FindBy(table.dataHero.listHeroes, &HeroInfo::fileDataHero, name);
    }

    // Builds a kit in button order: the skill in row i takes its unlock level and prices from
    // button i. The type of the hero decides which extra rule applies at the end.
    DataSkillInGame ReadSkills(HeroType hero) {
        DataSkillInGame set{hero, {}, {}, iconDash, iconJump};
        std::vector<Skill>& skills = set.listSkill;
        field("iconAtk", set.iconAtk);
        ReadRows(field, "skills", buttons.size(), [&](size_t i) {
            Skill skill = ReadSkill(buttons[i]);
            Require(field, "typeName", !FindBy(skills, &Skill::typeName, skill.typeName),
                    "this skill already has a button");
            skills.push_back(std::move(skill));
        });
        if (hero == HeroType::Player1) {
            Require(field, "skills", AtClamped(skills, healButton).typeName == healSkill,
                    "the heal, skill 4, must be third");
        } else if (hero == HeroType::Player4) {
            // Unlike the heal, the clone may sit on any of the buttons.
            Require(field, "skills", FindBy(skills, &Skill::typeName, cloneSkill),
                    "the clone, skill 5, needs a button");
        }
        return set;
    }

    Skill ReadSkill(const SkillButton& button) {
        Skill skill;
        skill.levelUnlock = button.levelUnlock;
        field("typeName", skill.typeName);
        Require(field, "typeName", skill.typeName >= 1 && skill.typeName <= skillsPerKit,
                "a kit's skills are 1 to 5");
        field("mName", skill.mName, Names::Term);
        field("icon", skill.icon);
        ReadPositive(field, "timeCoolDown", skill.timeCoolDown);
        field("isPush", skill.isPush);
        field("isFallAll", skill.isFallAll);
        field("isAddBlood", skill.isAddBlood);
        field("canMove", skill.canMove);
        field("isLoop", skill.isLoop);
        // A duration is read only for a skill that loops, and a shock time only for one that
        // shocks. Otherwise the field keeps its default.
        if (skill.isLoop) ReadPositive(field, "time", skill.time);
        field("isShock", skill.isShock);
        if (skill.isShock) ReadPositive(field, "timeShock", skill.timeShock);
        skill.dataLevel = ReadSkillLevels(button.coin);
        return skill;
    }

    // Pairs each attack percentage with the price at the same index. Percentages 100 and 120 with
    // prices 0, 50 and 90 give two levels, 100 for 0 and 120 for 50, and the third price goes
    // unused. A skill may thus have fewer levels than its button has prices, but not more.
    std::vector<DataSkillLevel> ReadSkillLevels(const std::vector<int>& prices) {
        std::vector<float> percents;
        field("attackPer", percents);
        Require(field, "attackPer", !percents.empty() && percents.size() <= prices.size(),
                fmt::format("a skill on this button has from 1 to {} levels", prices.size()));
        std::vector<DataSkillLevel> levels;
        // Ends with the shorter list, so the index stays within both even when their lengths break
        // the rule above.
        for (size_t i = 0; i < std::min(percents.size(), prices.size()); ++i) {
            levels.push_back({{percents[i]}, prices[i]});
        }
        return levels;
    }

    // Held by reference, so the reader must not outlive the visitor.
    FieldVisitor& field;
    HeroTable table;
    std::vector<std::string> skins;
    Picture iconDash;
    Picture iconJump;
    std::array<SkillButton, skillButtonCount> buttons;
};

// `level` is the row's index, so a pet's first level is 0. Damage and experience go through
// `ReadPositive`; the other values are read without that check.
PetInfo ReadPetLevel(FieldVisitor& field, size_t level) {
    PetInfo row{.level = static_cast<int>(level)};
    ReadPositive(field, "damage", row.damage);
    field("hp", row.hp);
    field("critDamge", row.critDamge);
    field("critRate", row.critRate);
    ReadPositive(field, "exp", row.exp);
    return row;
}

PetInfos ReadPet(FieldVisitor& field, size_t index) {
    PetInfos pet;
    field("idPet", pet.idPet);
    // Fixes each pet's place by its id: the row at index 2 must be `pet3`.
    Require(field, "idPet", pet.idPet == static_cast<TypePet>(index + 1),
            "pets go from pet1 to pet3");
    field("namePet", pet.namePet);
    field("des", pet.des, Names::Term);
    field("prefab", pet.prefab);
    field("icon", pet.icon);
    // The number of levels is left open here, which is why an empty list is ruled out afterwards.
    ReadRows(field, "levelPet", std::nullopt,
             [&](size_t level) { pet.levelPet.push_back(ReadPetLevel(field, level)); });
    Require(field, "levelPet", !pet.levelPet.empty(), "a pet needs a level");
    return pet;
}

}  // namespace

HeroTable LoadHeroTable() {
    HeroTable table;
    ReadTable("core/tables/heroes",
              [&](FieldVisitor& field) { table = HeroTableReader(field).Read(); });
    return table;
}

DataPet LoadPetTable() {
    DataPet pets;
    ReadTable("core/tables/DataPet", [&](FieldVisitor& field) {
        ReadRows(field, "listPet", petCount,
                 [&](size_t i) { pets.listPet.push_back(ReadPet(field, i)); });
    });
    return pets;
}

}  // namespace korvel
