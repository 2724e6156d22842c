/*
 * Runs each pet through a whole visit, from being summoned to being gone, once for the hero and
 * once for an arena opponent. Both setups fill the same two things, the foes to be struck and the
 * owner to be spared, so one set of checks at the end serves either side. Summoning differs by
 * case, but from then on the pet is followed through the object pool's count for its prefab. A
 * separate test follows one pet's attack value from a critical roll to an ordinary one.
 */
#include <set>

#include "engine/io/Prefs.h"
#include "game/battle/fighter/SummonedPet.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/core/DataControl.h"
#include "game/devtools/BattleShortcut.h"
#include "game/heroes/pets/PetBase.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

/// The pet, and whether the arena's opponent summons it.
class EveryPet : public HeroTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    static TypePet Type() { return static_cast<TypePet>(std::get<0>(GetParam())); }
    // The parameter counts pets from 1 and the list counts from 0, so pet 3 is found at index 2.
    static const Template& Prefab() {
        return DataControl::Ins->GetDataPet().listPet.at(std::get<0>(GetParam()) - 1).prefab;
    }

    /// What of the pets and their attacks is still on show.
    static std::vector<std::string> LeftBehind() {
        // Only active nodes directly under the scene root are compared, so an instance that is
        // there but inactive does not count as left behind.
        static const std::set<std::string> theirs = {"Wisp",     "Cinder",     "Grom",
                                                     "Fireball", "FirePillar", "RoadBreak"};
        std::vector<std::string> names;
        for (const Node* top : Scene::Root().Children()) {
            if (top->IsActive() && theirs.contains(top->name)) names.push_back(top->name);
        }
        return names;
    }
};

TEST_P(EveryPet, ComesFromItsButtonStrikesForItsSideAndLeaves) {
    const bool forOpponent = std::get<1>(GetParam());
    std::vector<Ref<BaseCharacterController>> foes;
    Ref<BaseCharacterController> owner;
    if (forOpponent) {
        StartAlone({.mode = ModeGame::Arena, .heroLevel = 20, .opponent = HeroType::Player2});
        PlayerControl& opponent = *Director().playerControlEnemy;
        opponent.ReplaceDriver("");
        Hero().ReplaceDriver("");
        // So much health keeps the foe alive through the attack, and with currentHP starting equal
        // to hp, a later currentHP < hp means it was struck.
        Hero().currentHP = Hero().hp = 1e6f;
        opponent.node().position.x = Hero().node().position.x + 3;
        Hub().uiGamePlay->LoadUsePetEnemy(true);
        foes.push_back(Hero());
        owner = opponent;
    } else {
        StartAlone();
        Hero().isProtectByItem = true;
        // Foes stand on both sides of the hero, so the attack has targets whichever way it goes.
        for (const float distance : {-4.0f, -1.5f, 1.0f, 2.5f}) {
            EnemyControl& enemy = Spawn(EnemyType::enemy3, distance);
            enemy.currentHP = enemy.hp = 1e6f;
            foes.push_back(enemy);
        }
        owner = Hero();
    }
    Advance(0.5f);

    if (forOpponent && Type() == TypePet::pet3) {
        // Each call stands for one contact that may feed the gauge. Should 40 not be enough, the
        // wait for a spawned pet below fails.
        for (int contact = 0; contact < 40; ++contact) Hub().uiGamePlay->CheckUsePetEnemy();
    } else if (forOpponent) {
        // The opponent's gauge only ever summons the third; the others come as its screen would.
        const auto found = DataControl::Ins->GetDataPet().FindPet(Type());
        Node& summoned = ObjectPool::Spawn(Prefab(), owner->node().WorldPosition() + Vec2(10, 0));
        summoned.Get<SummonedPet>()->Show(owner->node(), found->info, true);
    } else {
        ChargePet(Type());
        Advance(0.5f);
        Hub().uiGamePlay->OnClickPet();
    }
    // This has to be an ASSERT, because the next line takes front() of the spawned list, which
    // must not be empty.
    ASSERT_TRUE(AdvanceUntil([] { return ObjectPool::CountSpawned(Prefab()) > 0; }, 1));
    const Ref pet = ObjectPool::GetSpawned(Prefab()).front();
    EXPECT_EQ(pet->Get<BaseCharacterController>()->IsEnemySide(), forOpponent);

    EXPECT_TRUE(AdvanceUntil([] { return ObjectPool::CountSpawned(Prefab()) == 0; }, 12));
    Advance(1);
    // The foe is tested before its health is read, so an empty Ref is passed over and not counted
    // as hurt.
    const int hurt = static_cast<int>(std::ranges::count_if(
        foes, [](const auto& foe) { return foe && foe->currentHP < foe->hp; }));
    // The opponent's pet has the hero as its only foe, so 1 is all it can reach. The hero's pet
    // must strike at least two of the four.
    EXPECT_GE(hurt, forOpponent ? 1 : 2);
    EXPECT_EQ(owner->currentHP, owner->hp);
    EXPECT_EQ(LeftBehind(), std::vector<std::string>());
}

using Cinder = HeroTest;

TEST_F(Cinder, LosesTheCriticalExtraOnItsFirstOrdinaryRoll) {
    StartAlone();
    const Template& cinder = DataControl::Ins->GetDataPet().listPet.at(1).prefab;
    auto& pet = *ObjectPool::Spawn(cinder, Hero().node().WorldPosition()).Get<PetBase>();
    pet.Show(Hero().node(), {.damage = 100, .critDamge = 50, .critRate = 100}, false);
    ASSERT_TRUE(AdvanceUntil([&] { return pet.isCrit; }, 3));
    EXPECT_EQ(pet.attack, 150);

    // The rate is changed on the live pet, so the next roll must use the new value. The attack
    // then has to fall from 150 back to 100, showing that the extra is not kept or added up.
    pet.critRate = -1;
    ASSERT_TRUE(AdvanceUntil([&] { return !pet.isCrit; }, 1));
    EXPECT_EQ(pet.attack, 100);
}

// Range leaves out its end, so the pets are 1, 2 and 3, and with both sides that makes six cases.
INSTANTIATE_TEST_SUITE_P(Pets, EveryPet, testing::Combine(testing::Range(1, 4), testing::Bool()));

}  // namespace
}  // namespace korvel
