/*
 * Checks the battle HUD's pet button by reporting contacts, clicking and letting time pass, then
 * reading the shown parts and the pool's spawned nodes. The fixture swaps each pet's prefab for a
 * stub before a battle starts, so a summon appears as a node that tells its side and offset. Tests
 * of the player's pet store the equipped number before StartBattle and need a click to summon. The
 * opponent's pet comes with StartArena and needs contacts alone.
 */
#include "InterfaceTest.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "game/battle/fighter/SummonedPet.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/services/ObjectPool.h"
#include "game/frontend/battle/PopupControl.h"

namespace korvel {
namespace {

// Records the summon instead of acting it out: the name tells the side, and subtracting the hero's
// position leaves the offset, -10 for the player's pet and 10 for the opponent's.
struct IdlePet : Component, SummonedPet {
    void Show(Node& hero, const PetInfo& /*info*/, bool isEnemy) override {
        node().name = isEnemy ? "Foe" : "Friend";
        node().position -= hero.position;
    }
};
REGISTER_COMPONENT(IdlePet);

class PetButtonTest : public InterfaceTest {
protected:
    // Each pet gets a definition of its own, so Summoned can tell by prefab which one came.
    PetButtonTest() {
        for (PetInfos& pet : DataControl::Ins->GetDataPet().listPet)
            pet.prefab = Define(pet.namePet, "<node name='Pet'><IdlePet/></node>");
    }

    /// The pets that were summoned from the catalogue's Nth template.
    static std::vector<Ref<Node>> Summoned(size_t number) {
        // The number counts from 1, as the equipped pet's setting does; 0 would wrap round and
        // index past the list.
        return ObjectPool::GetSpawned(DataControl::Ins->GetDataPet().listPet[number - 1].prefab);
    }

    // The half second lets the gauge's tweens end before the click. The click comes even after too
    // few contacts, so a test can show that it summons nothing.
    void StrikeAndClick(int contacts) {
        for (int i = 0; i < contacts; ++i) Hud().CheckUsePet();
        Advance(0.5f);
        Hud().OnClickPet();
    }
};

TEST_F(PetButtonTest, TwentyContactsEarnASummonAndNoneCountWhileItCoolsDown) {
    Prefs::SetInt(Config::DATA_EQUIP_PET, 2);
    StartBattle();
    // The early click does not reset the count: 19 contacts and then 1 more make the 20.
    StrikeAndClick(19);
    EXPECT_TRUE(Summoned(2).empty());
    StrikeAndClick(1);
    ASSERT_EQ(Summoned(2).size(), 1u);
    EXPECT_EQ(Summoned(2)[0]->name, "Friend");
    EXPECT_FLOAT_EQ(Summoned(2)[0]->position.x, -10);

    StrikeAndClick(20);
    EXPECT_EQ(TextOf("Pet/Seconds"), "29");

    // While the revive offer is active the player's countdown stands still, so three seconds leave
    // it at 29.
    Screen().popupControl->goMoreLive = Build("<node name='Offer'/>");
    Advance(3);
    EXPECT_EQ(TextOf("Pet/Seconds"), "29");
    Screen().popupControl->goMoreLive->SetActive(false);

    Advance(30);
    EXPECT_FALSE(Shows("Pet/CoolDown"));
    // Had the 20 contacts made during the cool-down counted, this click would already summon a
    // second pet.
    StrikeAndClick(19);
    EXPECT_EQ(Summoned(2).size(), 1u);
    StrikeAndClick(1);
    EXPECT_EQ(Summoned(2).size(), 2u);
}

TEST_F(PetButtonTest, TheGaugeEmptiesByTwentiethsAndTheReadyMarkWaitsForItsLastTween) {
    Prefs::SetInt(Config::DATA_EQUIP_PET, 1);
    StartBattle();
    EXPECT_TRUE(Shows("Pet"));
    EXPECT_EQ(Part("Pet/Icon").Get<Image>()->image, DataControl::Ins->GetDataPet().listPet[0].icon);
    EXPECT_EQ(FillOf("Pet/Cover"), 1);
    EXPECT_FALSE(Shows("Pet/Ready"));
    EXPECT_FALSE(Shows("Pet/CoolDown"));

    // One contact takes a twentieth off the cover, from 1 to 0.95. It is still moving after 0.2 s
    // and has arrived by 0.45 s.
    Hud().CheckUsePet();
    Advance(0.2f);
    EXPECT_GT(FillOf("Pet/Cover"), 0.95f);
    EXPECT_LT(FillOf("Pet/Cover"), 1);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(FillOf("Pet/Cover"), 0.95f);

    for (int contact = 2; contact <= 20; ++contact) Hud().CheckUsePet();
    // The other 19 contacts fall in one frame. The mark is still hidden at 0.38 s and shown at
    // 0.43 s, once the cover is empty.
    Advance(0.38f);
    EXPECT_FALSE(Shows("Pet/Ready"));
    Advance(0.05f);
    EXPECT_LE(FillOf("Pet/Cover"), 0);
    EXPECT_TRUE(Shows("Pet/Ready"));
    // A 21st contact while ready changes nothing.
    Hud().CheckUsePet();
    Advance(0.5f);
    EXPECT_LE(FillOf("Pet/Cover"), 0);
    EXPECT_TRUE(Shows("Pet/Ready"));
}

TEST_F(PetButtonTest, TheCoolDownCountsTwentyNineToNoughtThenClearsWithTheGaugeFull) {
    Prefs::SetInt(Config::DATA_EQUIP_PET, 1);
    StartBattle();
    StrikeAndClick(20);
    ASSERT_EQ(Summoned(1).size(), 1u);
    EXPECT_FALSE(Shows("Pet/Ready"));
    EXPECT_EQ(FillOf("Pet/Cover"), 1);
    EXPECT_TRUE(Shows("Pet/CoolDown"));
    EXPECT_EQ(TextOf("Pet/Seconds"), "29");

    std::string counted = TextOf("Pet/Seconds");
    for (int second = 1; second <= 29; ++second) {
        Advance(1);
        counted += " " + TextOf("Pet/Seconds");
        // Contacts during the cool-down leave the gauge full.
        Hud().CheckUsePet();
    }
    EXPECT_EQ(counted,
              "29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0");
    EXPECT_TRUE(Shows("Pet/CoolDown"));
    EXPECT_EQ(FillOf("Pet/Cover"), 1);
    // The label reaches 0 after 29 seconds, but the cool-down lasts 30, so it stays shown for this
    // last one.
    Advance(1);
    EXPECT_FALSE(Shows("Pet/CoolDown"));
    EXPECT_FALSE(Shows("Pet/Ready"));
    EXPECT_EQ(FillOf("Pet/Cover"), 1);
}

TEST_F(PetButtonTest, ARestartPutsTheButtonBackToAFullGaugeWithNoCoolDown) {
    Prefs::SetInt(Config::DATA_EQUIP_PET, 1);
    StartBattle();
    StrikeAndClick(20);
    // These contacts fall in the cool-down, so the restart has both a running countdown and fresh
    // contacts to clear.
    for (int i = 0; i < 5; ++i) Hud().CheckUsePet();
    Restart();
    EXPECT_FALSE(Shows("Pet/CoolDown"));
    EXPECT_FALSE(Shows("Pet/Ready"));
    EXPECT_EQ(FillOf("Pet/Cover"), 1);
    EXPECT_TRUE(Summoned(1).empty());
    StrikeAndClick(20);
    EXPECT_EQ(Summoned(1).size(), 1u);
}

TEST_F(PetButtonTest, TheOpponentsCoolDownRunsOnWhileTheReviveIsOffered) {
    StartArena(2);
    for (int i = 0; i < 20; ++i) Hud().CheckUsePetEnemy();
    ASSERT_EQ(Summoned(3).size(), 1u);
    Screen().popupControl->goMoreLive = Build("<node name='Offer'/>");
    // The offer stays open throughout, yet the opponent's 30 seconds run out, whereas the player's
    // countdown would be held.
    Advance(30.5f);
    for (int i = 0; i < 19; ++i) Hud().CheckUsePetEnemy();
    EXPECT_EQ(Summoned(3).size(), 1u);
    Hud().CheckUsePetEnemy();
    EXPECT_EQ(Summoned(3).size(), 2u);
}

TEST_F(PetButtonTest, WithoutPetsNeitherSideSummons) {
    StartArena();
    for (int i = 0; i < 20; ++i) Hud().CheckUsePetEnemy();
    StrikeAndClick(20);
    EXPECT_FALSE(Shows("Pet"));
    EXPECT_TRUE(Summoned(1).empty() && Summoned(3).empty());
}

TEST_F(PetButtonTest, TheOpponentSummonsTheThirdPetByItself) {
    StartArena(1);
    // The first 20 contacts summon without a click, and the other 20 fall in the cool-down and add
    // nothing.
    for (int i = 0; i < 40; ++i) Hud().CheckUsePetEnemy();
    ASSERT_EQ(Summoned(3).size(), 1u);
    EXPECT_EQ(Summoned(3)[0]->name, "Foe");
    EXPECT_FLOAT_EQ(Summoned(3)[0]->position.x, 10);
}

}  // namespace
}  // namespace korvel
