/*
 * Exercises the small helpers that game code shares: delayed calls, aiming and movement, camera
 * queries, translation, text parsing, enum names and vector maths. The Toolbox fixture supplies
 * two nodes and a component to run coroutines on, and its tests advance time before reading
 * positions or text. The plain tests call the helpers directly with worked values. The enum
 * numbers matter beyond the run, because saves hold them.
 */
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/io/Json.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/core/BattleTypes.h"
#include "game/core/heroes/HeroType.h"
#include "game/core/heroes/TypePet.h"
#include "game/core/items/TypeItem.h"
#include "game/core/levels/EnemyType.h"
#include "game/core/progress/TypeQuest.h"
#include "game/core/saves/SerializableDictionary.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/texts/CSVReader.h"
#include "game/core/texts/LanguageManager.h"
#include "game/core/toolbox/Ballistics.h"
#include "game/core/toolbox/Delays.h"
#include "game/core/toolbox/Moves.h"
#include "game/core/toolbox/Texts.h"
#include "game/core/toolbox/Vectors.h"
#include "game/core/toolbox/View.h"
#include "game/core/toolbox/Widgets.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

/// The number that saves hold for a name, or -1 for a name that does not exist.
template <class T>
int Stored(std::string_view name) {
    const std::optional<T> value = MyUtils::ParseEnum<T>(name);
    return value ? static_cast<int>(*value) : -1;
}

class Toolbox : public EngineTest {
protected:
    Node& mover = Scene::Create("Mover");
    Node& target = Scene::Create("Target");
    Component& owner = mover.Add<Component>();
};

TEST_F(Toolbox, DelayedCallsCountGameTimeAndEndWithHiding) {
    std::string calls;
    for (const int seconds : {1, 2, 3})
        Extension::StartDelayMethod(owner, seconds, [&, seconds] { calls += char('0' + seconds); });
    Time::SetScale(0);
    Advance(4);
    EXPECT_EQ(calls, "");

    Time::SetScale(1);
    // Disabling the component does not stop its delays, so calls 1 and 2 still arrive within 2.1
    // seconds. Restarting the node does, and the third is lost before it is due.
    owner.SetEnabled(false);
    Advance(2.1f);
    mover.Restart();
    Advance(2);
    EXPECT_EQ(calls, "12");
}

TEST_F(Toolbox, ALobLandsOnALevelTargetAndAnImpossibleOneIsRefused) {
    target.position = {-7, 0};
    const Vec2 velocity = MyUtils::BallisticVel(target, mover, 30, 1).value();
    // The target lies to the left, so a 30 degree lob is mirrored to 180 - 30 = 150.
    EXPECT_NEAR(AngleOf(velocity), 150, 1e-3f);
    // Flight time is 2 * velocity.y / gravity, and times velocity.x it gives the landing point:
    // -6, one unit short of the target at -7, which is the last argument.
    EXPECT_NEAR(velocity.x * 2 * velocity.y / Physics::gravity, -6, 1e-3f);

    target.position = {1, -2};
    // The refusal is an empty optional, so callers have to test the result before reading it.
    EXPECT_FALSE(MyUtils::BallisticVel(target, mover, 30));
}

TEST_F(Toolbox, AHomingNodeTurnsTheShortWayAndFliesAtItsTarget) {
    target.position = {0, -5};
    for (const bool flipped : {false, true}) {
        mover.position = Vec2(0);
        mover.angle = 350;
        mover.flipped = flipped;
        Step();
        // The target lies straight down, at 270, and the offset of 180 makes that 450. From 350
        // the short way is 100 degrees up, not 260 down, and one frame at rate 30 covers half of
        // it: 400.
        Extension::LookAt2D(mover, target, 30, 180);
        EXPECT_NEAR(mover.angle, 400, 1e-2f);
        // A rate this high reaches the goal in one frame without overshooting, so the flight that
        // follows is straight: 60 a second moves the node one unit towards the target.
        Extension::LookAt2D(mover, target, 1000, 180);
        Extension::MoveFollowAngle(mover, 60, 0);
        EXPECT_LT(glm::distance(mover.position, Vec2(0, -1)), 1e-3f);
    }
}

TEST_F(Toolbox, ACarriedNodeKeepsItsSpeedAndArrivesExactly) {
    int arrivals = 0;
    owner.Run(MyUtils::MoveFromTo(target, {0, 0}, {4, 0}, 2, [&](Node&) { ++arrivals; }));
    Advance(1);
    EXPECT_NEAR(target.position.x, 2, 0.1f);
    Advance(1.1f);
    EXPECT_EQ(target.position, Vec2(4, 0));

    // Start and end are the same, so there is no distance to spread over the 2 seconds. The
    // arrival has to come at once all the same.
    owner.Run(MyUtils::MoveFromTo(target, {1, 1}, {1, 1}, 2, [&](Node&) { ++arrivals; }));
    Advance(0.1f);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Toolbox, FindsTheTaggedOwnersOfCollidersInView) {
    // The collider sits on the child and the tag on its parent, and the parent is what the search
    // returns. The view's edge falls between x = 6 and x = 9.
    const Node& near = Build(R"(<node name="Near" tag="Enemy" position="6 0">
        <node name="Body"><Box size="1 1"/></node></node>)");
    Build(R"(<node name="Far" tag="Enemy" position="9 0">
        <node name="Body"><Box size="1 1"/></node></node>)");
    Step();
    const std::vector<Node*> found = MyUtils::GetAllColliderInCamera({"Item", "Enemy"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], &near);
    EXPECT_TRUE(MyUtils::GetAllColliderInCamera({"Item"}).empty());
}

TEST_F(Toolbox, TranslatesByKeyWhateverItsCase) {
    Build(R"(<node name="Languages"><LanguageManager>
        <entries key="Play"><languages type="Spanish" value="Jugar"/></entries>
        </LanguageManager></node>)");
    // The key is matched without regard to case. A missing language and a missing key both give an
    // empty result, with no fallback text.
    EXPECT_EQ(LanguageManager::Ins->GetLanguage("PLAY", LanguageType::Spanish), "Jugar");
    EXPECT_FALSE(LanguageManager::Ins->GetLanguage("Play", LanguageType::Korean));
    EXPECT_FALSE(LanguageManager::Ins->GetLanguage("Quit", LanguageType::Spanish));
}

TEST(Texts, NumbersAndNamesAreTakenFromText) {
    // The first run of digits counts and a sign is ignored. A run too large for int gives 0, and
    // the search does not go on to the 1 after it.
    const std::pair<const char*, int> cases[] = {{"Stage12Level3", 12},
                                                 {"none", 0},
                                                 {"-4", 4},
                                                 {"2147483647", INT_MAX},
                                                 {"2147483648x1", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Extension::ConvertStringToInt(text), number) << text;
    EXPECT_EQ(Extension::RemoveDigits("item25x"), "itemx");
    EXPECT_EQ(MyUtils::ParseEnum<HeroType>("pLAYER2"), HeroType::Player2);
    // Case is ignored, but the whole name has to match; a mere beginning finds nothing.
    EXPECT_FALSE(MyUtils::ParseEnum<HeroType>("Player"));
}

TEST(Texts, SharedNamesKeepTheirStoredNumbers) {
    // Names are looked up in the spelling the enums use, such as Crytal and prepair. Changing a
    // spelling would make Stored return -1 here.
    const std::pair<int, int> names[] = {
        {Stored<TypeItem>("Skin"), 1},         {Stored<TypeItem>("Crytal"), 2},
        {Stored<TypeItem>("Potion"), 7},       {Stored<EnemyType>("enemy15"), 15},
        {Stored<EnemyType>("boss1"), 1000},    {Stored<GameState>("prepair"), 5},
        {Stored<TypeItemDrop>("cooldown"), 8}, {Stored<TypeQuest>("RateGame"), 10},
        {Stored<EventID>("ChangeMeat"), 11}};
    for (const auto& [stored, number] : names) EXPECT_EQ(stored, number);
    // Values between or beyond the named ones, such as 16 after enemy15, give an empty name.
    EXPECT_EQ(NameOf(static_cast<EnemyType>(16)), "");
    EXPECT_EQ(NameOf(static_cast<EnemyType>(0)), "");
    EXPECT_EQ(NameOf(TypePet::pet1), "pet1");
}

TEST(Texts, CommaSeparatedLinesMayBeRaggedAndEndAnyWay) {
    // Mixes the line endings \r\n, \n\r, \r and \n. The quoted `|` becomes a comma, "extra" has no
    // column and is dropped, the row with an empty first cell is skipped, and the short last row
    // gets no "name".
    const std::string text = "id,name\r\n1,\"a|b\",extra\n\r,skipped\r2\n";
    EXPECT_EQ(CSVReader::Read(text),
              (std::vector<CSVReader::Row>{{{"id", "1"}, {"name", "a,b"}}, {{"id", "2"}}}));
    EXPECT_EQ(CSVReader::ReadPro(text).at("id"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(CSVReader::Read("").empty());
}

TEST(Vectors, AnglesTurnIntoDirectionsAndBack) {
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    EXPECT_TRUE(near(MyUtils::AngleToVector(90), {0, 1}));
    EXPECT_TRUE(near(MyUtils::AngleToVector(180), {-1, 0}));
    // This one takes radians, while AngleToVector takes degrees.
    EXPECT_TRUE(near(Extension::VectorFromAngle(3.1415927f / 2), {0, 1}));
    const std::pair<Vec2, float> angles[] = {
        {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}};
    for (const auto& [to, degrees] : angles)
        EXPECT_NEAR(MyUtils::AngleTwoVector({2, 3}, Vec2(2, 3) + to), degrees, 1e-3f) << degrees;
    // Here 0 degrees points up and 90 to the right, unlike AngleToVector, where 90 points up.
    EXPECT_TRUE(near(MyUtils::RandomCircle({1, 2}, 2, 0), {1, 4}));
    EXPECT_TRUE(near(MyUtils::RandomCircle({1, 2}, 2, 90), {3, 2}));
    EXPECT_FLOAT_EQ(MyUtils::GetNewPosSlider(5, 0, 10, 100, 200), 150);
    // 30 is halfway from 10 to 50, and halfway from -1 to 1 is 0.
    EXPECT_FLOAT_EQ(MyUtils::GetNewPosSlider(30, 10, 50, -1, 1), 0);
}

TEST(Texts, OnlyTheOuterMarksMakeJsonAndADictionaryTellsItsPairs) {
    const std::pair<const char*, bool> texts[] = {
        {" {\"a\":1} ", true}, {"[1,2]", true}, {"{]", false}, {"", false}, {"x{}", false}};
    for (const auto& [text, valid] : texts) EXPECT_EQ(Extension::IsValidJson(text), valid) << text;

    DictionaryOfStringAndString pairs;
    EXPECT_EQ(pairs.ToString(), "Empty!");
    pairs.entries = {{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(pairs.ToString(), "a:1&b:2");
    EXPECT_EQ(FromJson<DictionaryOfStringAndString>(ToJson(pairs))->entries, pairs.entries);
    // Two keys with one value cannot be paired, so the whole text is refused.
    EXPECT_FALSE(FromJson<DictionaryOfStringAndString>(R"({"keys":["a","b"],"values":["1"]})"));
}

TEST_F(Toolbox, ACountShowsItsNumbersGroupedAndStopsShortOfTheTarget) {
    Text& label = Scene::Create("Label").Add<Text>();
    owner.Run(MyUtils::CountTo(label, 0, 10000, 1));
    Advance(0.5f);
    EXPECT_THAT(label.PlainText(), testing::MatchesRegex("[45],[0-9]{3}"));
    Advance(1);
    // Half a second after the count has ended, the label still reads below 10,000: the target
    // itself is not written.
    EXPECT_THAT(label.PlainText(), testing::MatchesRegex("9,[0-9]{3}"));
}

}  // namespace
}  // namespace korvel
