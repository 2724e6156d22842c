#include "InterfaceTest.h"
#include "engine/io/Prefs.h"
#include "game/battle/fighter/SummonedPet.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/services/ObjectPool.h"
#include "game/frontend/battle/PopupControl.h"

namespace korvel {
namespace {

struct IdlePet : Component, SummonedPet {
    void Show(Node& hero, const PetInfo& /*info*/, bool isEnemy) override {
        node().name = isEnemy ? "Foe" : "Friend";
        node().position -= hero.position;
    }
};
REGISTER_COMPONENT(IdlePet);

class PetButtonTest : public InterfaceTest {
protected:
    PetButtonTest() {
        for (PetInfos& pet : DataControl::Ins->GetDataPet().listPet)
            pet.prefab = Define(pet.namePet, "<node name='Pet'><IdlePet/></node>");
    }

    /// The pets that were summoned from the catalogue's Nth template.
    static std::vector<Ref<Node>> Summoned(size_t number) {
        return ObjectPool::GetSpawned(DataControl::Ins->GetDataPet().listPet[number - 1].prefab);
    }

    void StrikeAndClick(int contacts) {
        for (int i = 0; i < contacts; ++i) Hud().CheckUsePet();
        Advance(0.5f);
        Hud().OnClickPet();
    }
};

TEST_F(PetButtonTest, TwentyContactsEarnASummonAndNoneCountWhileItCoolsDown) {
    Prefs::SetInt(Config::DATA_EQUIP_PET, 2);
    StartBattle();
    StrikeAndClick(19);
    EXPECT_TRUE(Summoned(2).empty());
    StrikeAndClick(1);
    ASSERT_EQ(Summoned(2).size(), 1u);
    EXPECT_EQ(Summoned(2)[0]->name, "Friend");
    EXPECT_FLOAT_EQ(Summoned(2)[0]->position.x, -10);

    StrikeAndClick(20);
    EXPECT_EQ(TextOf("Pet/Seconds"), "29");

    Screen().popupControl->goMoreLive = Build("<node name='Offer'/>");
    Advance(3);
    EXPECT_EQ(TextOf("Pet/Seconds"), "29");
    Screen().popupControl->goMoreLive->SetActive(false);

    Advance(30);
    EXPECT_FALSE(Shows("Pet/CoolDown"));
    StrikeAndClick(19);
    EXPECT_EQ(Summoned(2).size(), 1u);
    StrikeAndClick(1);
    EXPECT_EQ(Summoned(2).size(), 2u);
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
    for (int i = 0; i < 40; ++i) Hud().CheckUsePetEnemy();
    ASSERT_EQ(Summoned(3).size(), 1u);
    EXPECT_EQ(Summoned(3)[0]->name, "Foe");
    EXPECT_FLOAT_EQ(Summoned(3)[0]->position.x, 10);
}

}  // namespace
}  // namespace korvel
