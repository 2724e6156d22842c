/*
 * Checks stored moments and days, countdown texts and the game's speed against clocks that the
 * test moves itself. The date tests shift environment.localSeconds, which starts at noon on 5
 * January 2026, and compare what Prefs holds. The speed tests use Advance and Step to run frames
 * and then read Time::Scale.
 */
#include "engine/base/Time.h"

#include "engine/io/Prefs.h"
#include "game/core/time/Countdown.h"
#include "game/core/time/Dates.h"
#include "game/core/time/SlowMotion.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

using namespace MyUtils;
using GameTime = EngineTest;

TEST_F(GameTime, AMomentAndADayAreMeasuredAcrossMidnight) {
    // One second short of twelve hours after noon is 23:59:59, the last second of the day.
    environment.localSeconds += 12 * 3600 - 1;
    EXPECT_TRUE(IsNewDay("wheel"));
    SetTimeNow("spun");
    SetCurrentDay("wheel");
    EXPECT_EQ(Prefs::GetString("spun"), "2026##01##05 23*59*59");
    EXPECT_EQ(Prefs::GetString("CurrentDayDatawheel"), "01/05/2026");
    EXPECT_FALSE(IsNewDay("wheel"));

    // Two seconds lead to 00:00:01, so a new day is due although hardly any time has passed.
    environment.localSeconds += 2;
    EXPECT_EQ(GetTimeFromNow("spun").TotalSeconds(), 2);
    EXPECT_TRUE(IsNewDay("wheel"));

    // Sets the clock to twelve hours before the stored moment. The span turns negative and is not
    // cut off at zero.
    environment.localSeconds -= 2 + 43200;
    EXPECT_EQ(GetTimeFromNow("spun").TotalDays(), -0.5);
}

TEST_F(GameTime, AKeyWithoutAReadableMomentStartsItsClock) {
    // Texts that fail to parse include a day that does not exist, a month and day of one digit,
    // and a trailing space. The first read then counts as the start, so a minute later the span is
    // 1.
    for (const char* stored :
         {"empty", "", "2026##02##31 10*00*00", "2026##1##5 10*00*00", "2026##01##05 10*00*00 "}) {
        SetTimeNow("key", stored);
        EXPECT_EQ(GetTimeFromNow("key").TotalSeconds(), 0) << stored;
        environment.localSeconds += 60;
        EXPECT_EQ(GetTimeFromNow("key").TotalMinutes(), 1) << stored;
    }
}

TEST(Countdown, NeverShowsSixtySeconds) {
    // Seconds are rounded before they are split, so 59.6 becomes 60 and carries into "01:00".
    // Halves go to the even number: 0.5 shows 0 and 1.5 shows 2. The short form leaves hours out,
    // so 3725 shows "02:05".
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"},  {0.5f, "00:00"},   {1.5f, "00:02"}, {59.4f, "00:59"}, {59.6f, "01:00"},
        {65, "01:05"}, {119.5f, "02:00"}, {3725, "02:05"}, {-3, "00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(CountDownTimer(seconds), shown) << seconds;
    EXPECT_EQ(CountDownTimer(86400 + 14 * 3600 + 90, true), "01D 14H 01M 30S ");
    EXPECT_EQ(CountDownTimer(90, false), "01M 30S ");
}

TEST_F(GameTime, SlowMotionLastsItsRealSecondsAndWaitsOutAPause) {
    SlowMotion& slow = Scene::Create("Slow").Add<SlowMotion>();
    int ends = 0;
    slow.DoSlowmotion(1, [] { ADD_FAILURE() << "was replaced"; });
    Advance(0.5f);
    slow.DoSlowmotion(2, [&] { ++ends; });
    Advance(1.9f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);

    // By now 1.9 of the 2 seconds are used up. The paused second does not count, or the effect
    // would end here; the 0.2 after it completes the time.
    Time::SetScale(0);
    Advance(1);
    EXPECT_TRUE(slow.IsShowing);
    Time::SetScale(0.2f);
    Advance(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(GameTime, TheTimerManagerEasesBackAndLeavesNormalSpeedBehind) {
    Node& node = Build(R"(<node name="Timer"><TimerManager isActive="true"/></node>)");
    Time::SetScale(0);
    Advance(1);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.01f);
    node.Destroy();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameTime, AFirstReadLeavesItsMomentAndANewDayIsDueOnAFreshInstall) {
    EXPECT_EQ(GetTimeFromNow("fresh").TotalSeconds(), 0);
    EXPECT_EQ(Prefs::GetString("fresh"), "2026##01##05 12*00*00");
    environment.localSeconds += 60;
    EXPECT_EQ(GetTimeFromNow("fresh").TotalSeconds(), 60);
    // No day is stored yet, and the empty text differs from today's date, which is what makes a
    // new day due.
    EXPECT_EQ(GetCurrentDay("dailyquest"), "");
    EXPECT_EQ(GetDayNow(), "01/05/2026");
}

TEST(Countdown, DaysGetTheirSuffixAndTheLongFormItsLetters) {
    const std::pair<int, const char*> days[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                {11, "th"}, {12, "th"}, {13, "th"}, {21, "th"},
                                                {22, "th"}, {0, "th"}};
    for (const auto& [day, suffix] : days) EXPECT_EQ(GetSuffix(day), suffix) << day;
    EXPECT_EQ(CountDownTimer(3725, true), "00D 01H 02M 05S ");
    // With false, days and hours are dropped and not turned into minutes, so the hour in 3725
    // seconds does not show.
    EXPECT_EQ(CountDownTimer(3725, false), "02M 05S ");
    EXPECT_EQ(CountDownTimer(2.5f), "00:02");
}

}  // namespace
}  // namespace korvel
