/*
 * Performs each move of each hero and compares the sounds that begin within six seconds with the
 * table's row. Perform starts the move, Listen steps the game and reports the sounds, and the
 * hero's ordinary swing is left out where it does not belong to the kit. The sets must be equal,
 * so a missing sound fails as surely as an extra one. Only names that HeroSounds() knows can be
 * heard at all.
 */
#include <set>

#include "KitTimesTest.h"

namespace korvel {
namespace {

using Sounds = std::set<std::string>;

struct Move {
    HeroType hero;
    int skill;  ///< 0 for the five-hit combo
    // As a set it ignores order and repeats: a sound played at three hits is listed once. A kit
    // may also use another hero's sound, as Player1's skill 5 does.
    Sounds sounds;
};

/// What each kit plays for each of its moves, besides the hero's ordinary swing and jump.
const Move moves[] = {
    {HeroType::Player1, 0, {"player1Atk", "player1Atk4", "player1atk5", "player4Skill52"}},
    {HeroType::Player1, 1, {"player1Skill1"}},
    {HeroType::Player1, 2, {"player1Skill2", "dash"}},
    {HeroType::Player1, 3, {"player1Skill3"}},
    {HeroType::Player1, 4, {"player1Skill4"}},
    {HeroType::Player1, 5, {"player4Skill21", "player4Skill52"}},
    {HeroType::Player2, 0, {"player2Atk2", "player2Atk3", "player2Atk4", "player2Atk5"}},
    {HeroType::Player2, 1, {"player2Skill1"}},
    {HeroType::Player2, 2, {"player2Skill2"}},
    {HeroType::Player2, 3, {"player2Skill3"}},
    {HeroType::Player2, 4, {"player2Skill4"}},
    {HeroType::Player2, 5, {"player2Skill5"}},
    {HeroType::Player3, 0, {"player3Atk"}},
    {HeroType::Player3, 1, {"player3Skill11", "player3Skill12"}},
    {HeroType::Player3, 2, {"player3Skill2", "player3Atk"}},
    {HeroType::Player3, 3, {"player3Skill3"}},
    {HeroType::Player3, 4, {"player3Skill4", "player3Atk"}},
    {HeroType::Player3, 5, {"player3Skill51", "player3Skill52"}},
    {HeroType::Player4, 0, {"player4Atk2", "player4Atk3", "player4Atk4", "player4Atk5"}},
    {HeroType::Player4, 1, {"player4Skill1"}},
    {HeroType::Player4, 2, {"player4Skill21", "player4Skill22"}},
    {HeroType::Player4, 3, {"player4Skill3"}},
    {HeroType::Player4, 4, {"player4Skill4"}},
    {HeroType::Player4, 5, {"player4Skill51", "player4Skill52", "player4Skill53"}},
    {HeroType::Player5, 0, {"player5Atk12", "player5Atk3", "player5Atk4", "player5Atk5Skill1"}},
    {HeroType::Player5, 1, {"player5Atk5Skill1"}},
    {HeroType::Player5, 2, {"player5Skill2"}},
    {HeroType::Player5, 3, {"player5Skill3"}},
    {HeroType::Player5, 4, {"player5Skill4"}},
    {HeroType::Player5, 5, {"player5Skill5"}},
};

class KitSounds : public KitTimesTest, public testing::WithParamInterface<Move> {};

TEST_P(KitSounds, EachMovePlaysItsOwn) {
    const Move& move = GetParam();
    Play(move.hero);
    const std::string own = "player" + std::to_string(static_cast<int>(move.hero));
    // Listen looks before its first step, so a sound that the cast starts at once is still heard.
    Perform(Hero(), move.skill);
    Sounds heard;
    for (const std::string& sound : Listen(6)) {
        // The other heroes' cores swing with a sound that their kits never play.
        const bool swing = sound == own + "Atk" && move.hero != HeroType::Player1 &&
                           move.hero != HeroType::Player3;
        // For Player2 "player2Atk" is dropped, while Player1 and Player3 keep theirs, since their
        // rows name it.
        if (!swing) heard.insert(sound);
    }
    EXPECT_EQ(heard, move.sounds);
}

INSTANTIATE_TEST_SUITE_P(Kits, KitSounds, testing::ValuesIn(moves), NameByMove());

}  // namespace
}  // namespace korvel
