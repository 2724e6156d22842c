#include "engine/base/Time.h"
#include "game/battle/camera/CameraControl.h"
#include "game/core/DataControl.h"
#include "game/heroes/pets/PetBase.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

class PetTimes : public HeroTest {
protected:
    void SetUp() override { StartAlone(); }

    static const Template& Prefab(int pet) {
        return DataControl::Ins->GetDataPet().listPet.at(pet - 1).prefab;
    }
    static PetBase& Summon(int pet, Vec2 at, PetInfo info = {.damage = 100}) {
        auto& summoned = *ObjectPool::Spawn(Prefab(pet), at).Get<PetBase>();
        summoned.Show(Hero().node(), info, false);
        return summoned;
    }
    static float X(const PetBase& pet) { return pet.node().WorldPosition().x; }
};

TEST_F(PetTimes, TheChargerRunsTwentyUnitsOutAndBackInTwoSecondsOnOneRoll) {
    const float from = HeroX() - 10;
    PetBase& charger = Summon(1, {from, Hero().node().position.y},
                              {.damage = 100, .critDamge = 50, .critRate = 100});
    EXPECT_TRUE(charger.isShock);
    EXPECT_EQ(charger.timeShock, 2);
    EXPECT_EQ(charger.attack, 150);
    Advance(1);
    EXPECT_NEAR(X(charger) - from, 20, 0.4f);
    EXPECT_EQ(charger.attack, 150) << "one roll for the whole run";
    Advance(0.95f);
    EXPECT_NEAR(X(charger) - from, 1, 0.4f);
    EXPECT_EQ(ObjectPool::CountSpawned(Prefab(1)), 1);
    Advance(0.1f);
    EXPECT_EQ(ObjectPool::CountSpawned(Prefab(1)), 0);
}

TEST_F(PetTimes, TheFlyerKeepsOneAndAHalfUnitsInsideTheView) {
    const float left = Hub().cameraControl->Left();
    const float right = Hub().cameraControl->Right();
    // Four units behind its owner, unless that is less than one and a half inside the bounds.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Hero().node().position.x = held ? left + 2 : left + 10;
        Step();
        EXPECT_EQ(HeroX() - 4 < left + 1.5f, held);
        const PetBase& flyer = Summon(2, {HeroX() - 10, Hero().node().position.y});
        EXPECT_NEAR(X(flyer), std::clamp(HeroX() - 4, left + 1.5f, right - 1.5f), 0.01f);
        ObjectPool::RecycleAll(Prefab(2));
    }
    EXPECT_GT(right - left, 13) << "both cases are on the field";
}

TEST_F(PetTimes, TheStrikerSlidesFiveUnitsInASecondFromItsPlace) {
    const float left = Hub().cameraControl->Left();
    Hero().node().position.x = left + 12;
    Step();
    const PetBase& striker = Summon(3, {HeroX() - 10, Hero().node().position.y});
    const float placed = X(striker);
    EXPECT_NEAR(placed, std::max(HeroX() - 10, left - 5), 0.01f);
    Advance(1);
    EXPECT_NEAR(X(striker) - placed, 5, 0.05f);
    EXPECT_TRUE(AdvanceUntil([] { return ObjectPool::CountSpawned(Prefab(3)) == 0; }, 10));
}

}  // namespace
}  // namespace korvel
