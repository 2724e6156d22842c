/*
 * Checks how hero, skill and pet progress is stored and read back, and what lookups give for
 * values outside their tables. A hero's record is JSON in a file of its own, while skill levels
 * and pet progress are single numbers in the preferences. Several tests write through one object
 * and read through another, or straight from the store, to prove that both sides use the same
 * place. The keys and JSON texts are spelled out because players' saves depend on them.
 */
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/DataControl.h"
#include "support/GameTest.h"

namespace korvel {

namespace {

using enum HeroType;

class HeroDataTest : public GameTest {
protected:
    DataControl& hub = *DataControl::Ins;
};

TEST_F(HeroDataTest, SavingExperienceKeepsTheRestOfTheHerosFile) {
    HeroInfo& hero = *hub.FindHero(Player1);
    // The slot set through the returned record and the one set through heroInfo2 both reach the
    // file, so they must be the same record. Saving level and experience writes it whole.
    hero.LoadRecord().SetSlot(2, true, 9);
    hero.heroInfo2.SetSlot(0, false, 1);
    ASSERT_TRUE(hero.SaveDataHero(7, 12.5f));
    EXPECT_EQ(ReadFile(DataFolder::PathOf(hero.fileDataHero)),
              R"({"isUnlock":true,"currentLevel":7,"exp":12.5,"slotItems":[)"
              R"({"typeItem":0,"isSet":false,"id":1},{"typeItem":1,"isSet":false,"id":0},)"
              R"({"typeItem":2,"isSet":true,"id":9}]})");
}

TEST_F(HeroDataTest, HeroesCountAsUnlockedOnlyOnceTheirFilesAreRead) {
    EXPECT_EQ(hub.CountHeroUnlock(), 0);
    for (const HeroType hero : {None, Player1, Player2}) EXPECT_FALSE(hub.UnLockHero(hero));
    // The flag is set on the record in memory and no file is written; the counts below still
    // include this hero.
    hub.FindHero(Player5)->heroInfo2.isUnlock = true;

    EXPECT_EQ(hub.CountHeroUnlock(), 2);
    EXPECT_EQ(hub.FindAllHeroUnlock(), (std::vector{hub.FindHero(Player1), hub.FindHero(Player5)}));
    EXPECT_FALSE(hub.GetHeroUnlock(Player2));
    EXPECT_EQ(hub.dataHero.GetIndexHero(Player3), 2);
    // Places count from zero, and -1 stands for a hero that is not in the list.
    EXPECT_EQ(hub.dataHero.GetIndexHero(None), -1);
}

TEST_F(HeroDataTest, SkillLevelsAreStoredByKitSkillAndReadInsideTheTable) {
    DataSkillInGame& skills = hub.FindHero(Player1)->dataSkill;
    // Two rows, so two raises reach the top.
    skills.listSkill[2].dataLevel = {{{20}, 0}, {{30}, 100}};
    EXPECT_FALSE(skills.IsMaxLevel(2));

    // Five raises stop at 2, the number of rows, and a lookup at that level gives the last row.
    // The preference key does not use the list index 2.
    for (int i = 0; i < 5; ++i) skills.SetLevelSkill(2);
    EXPECT_EQ(Prefs::GetInt("SkillPlayer14"), 2);
    EXPECT_EQ(skills.GetDataLevel(2).coin, 100);
    EXPECT_TRUE(skills.IsMaxLevel(2));
    EXPECT_EQ(skills.GetLevelSkill(3), 0);

    // A negative number in the store reads as level 0, so it cannot lead to a row before the
    // first.
    Prefs::SetInt("SkillPlayer14", -3);
    EXPECT_EQ(skills.GetLevelSkill(2), 0);
}

TEST_F(HeroDataTest, PetProgressIsStoredUnderThePetsName) {
    const DataPet& pets = hub.GetDataPet();
    // The setters work on a constant pet because they write to the preferences and leave the table
    // alone. FindPet then builds its answer from what is stored.
    const PetInfos& cinder = pets.listPet[1];
    cinder.SetCurrLevelPet(3);
    cinder.SetCurrExp(800);
    cinder.SetIsBuy(true);
    EXPECT_EQ(Prefs::GetInt("DataLevelPetpet2"), 3);
    EXPECT_EQ(Prefs::GetInt("DataExpPetpet2"), 800);
    EXPECT_EQ(Prefs::GetInt("DataBuyPetpet2"), 1);
    EXPECT_EQ(pets.FindPet(TypePet::pet2)->info.damage, cinder.levelPet[3].damage);
    EXPECT_EQ(pets.FindPet(TypePet::pet1)->info.level, 0);
    EXPECT_FALSE(pets.FindPet(TypePet::none));

    // Just 1 means bought; another number that is not zero does not count.
    Prefs::SetInt("DataBuyPetpet2", 2);
    EXPECT_FALSE(cinder.IsBuy());
    // A level past the table's end is read as its last row.
    cinder.SetCurrLevelPet(999);
    EXPECT_EQ(pets.FindPet(TypePet::pet2)->info.level, cinder.levelPet.back().level);
}

TEST_F(HeroDataTest, LevelsAndSkinsOutsideTheirTablesTakeTheNearestRow) {
    EXPECT_EQ(hub.GetNextExp(-3), hub.listNextExp.front());
    EXPECT_EQ(hub.GetNextExp(5000), hub.listNextExp.back());
    EXPECT_EQ(hub.FindSkin(Player2, -1), "skin0");
    EXPECT_EQ(hub.FindSkin(Player2, 9), "skin8");
    EXPECT_EQ(hub.FindSkin(None, 0), "");
}

TEST_F(HeroDataTest, CarryingOnTheExperienceTableSparesItsLastEntry) {
    hub.listNextExp.assign(42, 1);
    // Entry 38 is the last one kept as given: 39 becomes 2 * 2 = 4 and 40 becomes 8, while the
    // closing entry keeps its 1 and does not turn into 16.
    hub.listNextExp[38] = 2;
    hub.UpdateDataExp();
    EXPECT_EQ(std::vector(hub.listNextExp.begin() + 38, hub.listNextExp.end()),
              (std::vector<float>{2, 4, 8, 1}));
}

TEST_F(HeroDataTest, ANewHeroRecordIsLockedAtLevelOneWithThreeEmptySlotsOfTheirKind) {
    EXPECT_EQ(ToJson(HeroInfo2{}),
              R"({"isUnlock":false,"currentLevel":1,"exp":0.0,"slotItems":[)"
              R"({"typeItem":0,"isSet":false,"id":0},{"typeItem":1,"isSet":false,"id":0},)"
              R"({"typeItem":2,"isSet":false,"id":0}]})");
    // Fields missing from the JSON keep the defaults of a new record, including the kind of each
    // slot.
    const HeroInfo2 read = FromJson<HeroInfo2>(R"({"exp":3.5})").value();
    EXPECT_EQ(read.currentLevel, 1);
    EXPECT_EQ(read.exp, 3.5f);
    EXPECT_EQ(read.slotItems[2].typeItem, TypeItem::Crytal);
}

TEST_F(HeroDataTest, APetLevelIsFoundByItsNumberOrElseTheFirstRow) {
    const PetInfos pet{
        .idPet = TypePet::pet3,
        .levelPet = {
            {.level = 5, .damage = 1}, {.level = 2, .damage = 2}, {.level = 2, .damage = 3}}};
    // Two rows carry the number 2 and the first of them wins. Number 0 matches no row and falls
    // back to the first.
    EXPECT_EQ(pet.FindLevel(2).damage, 2);
    EXPECT_EQ(pet.FindLevel(5).damage, 1);
    EXPECT_EQ(pet.FindLevel(0).damage, 1);
    EXPECT_EQ(pet.CurrLevelPet(), 0);
    EXPECT_EQ(pet.CurrExp(), 0);
    EXPECT_FALSE(pet.IsBuy());
    // Here 2 is a place in the list, which is the third row with damage 3; searching by number
    // would give damage 2.
    pet.SetCurrLevelPet(2);
    const DataPet pets{{pet}};
    EXPECT_EQ(pets.FindPet(TypePet::pet3)->info.damage, 3) << "the level is an index, not a number";
}

}  // namespace

}  // namespace korvel
