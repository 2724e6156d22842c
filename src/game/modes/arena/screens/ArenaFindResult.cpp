/*
 * Fills the preview of an opponent with the opponent's figures beside the player's own, then
 * counts down to the fight. Show takes one board record, the lobby's own damage and health, and
 * the totals in the shared ArenaFight, and it leaves the rating bonus there. CountTimer runs
 * separately from Show; when its routine reaches the end it calls the same lobby object that
 * supplied the stats. Closing hides the panel and brings the board back.
 */
#include "game/modes/arena/screens/ArenaFindResult.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Texts.h"
#include "game/menu/widgets/HeroFigure.h"
#include "game/modes/arena/ArenaFight.h"
#include "game/modes/arena/ArenaRating.h"
#include "game/modes/arena/screens/ArenaLeaderboard.h"
#include "game/modes/arena/screens/CanvasArena.h"
#include "game/online/client/Account.h"

namespace korvel {
namespace {

// Share of the player's own damage and health that stands in for a figure the opponent's record
// lacks.
constexpr float shareOfOwn = 0.7f;

// The player's value is rounded here, but theirs goes into the markup as it stands, so the caller
// has to escape any text that came from a record.
std::string Compared(float mine, const std::string& term, const std::string& theirs) {
    return fmt::format(" <color=#00ff00ff>{}</color>     {}      <color=#ff0000ff>{}</color>",
                       std::lround(mine), Tr(term), theirs);
}

}  // namespace

REGISTER_COMPONENT(ArenaFindResult);

void ArenaFindResult::Fields(FieldVisitor& field) {
    field("lobby", lobby);
    field("txtNameMe", txtNameMe);
    field("txtLevelMe", txtLevelMe);
    field("txtName", txtName);
    field("txtLevelEnemy", txtLevelEnemy);
    field("txtDamage", txtDamage);
    field("txtHp", txtHp);
    field("txtWinRate", txtWinRate);
    field("txtElo", txtElo);
    field("txtTotalFight", txtTotalFight);
    field("txtTime", txtTime);
    field("ske", ske);
    field("imgRank", imgRank);
    field("imgEloFill", imgEloFill);
    field("scaleStart", scaleStart);
    field("scaleEnd", scaleEnd);
    field("timeWait", timeWait);
}

void ArenaFindResult::Operations(OperationVisitor& operation) {
    operation("CountTimer", [this] { CountTimer(); });
    operation("OnClickFindNext", [this] { lobby->OnClickFindMatch(); });
    operation("OnClose", [this] { OnClose(); });
}

int ArenaFindResult::BonusElo(int opponentRank, int ownRank) {
    // Rank 5 against an own rank of 3 gives 2, rank 9 against 2 is cut to 3, and an opponent of
    // equal or lower rank gives 0.
    return std::clamp(opponentRank - ownRank, 0, 3);
}

int ArenaFindResult::WinRate(int totalWin, int totalMatch) {
    if (totalMatch < 1) return 100;
    // The cast drops the fraction, so 2 wins in 3 matches give 66, while WinRateText rounds the
    // same record to 67.
    return static_cast<int>(static_cast<float>(totalWin) / static_cast<float>(totalMatch) * 100);
}

void ArenaFindResult::Show(const LeaderboardArenaInfo& enemy) {
    ArenaFight& fight = ArenaFight::Get();
    const CanvasArena& own = *lobby;
    ske->Show(static_cast<HeroType>(enemy.hero_arena + 1), enemy.skin_arena);
    const std::string level = Tr("Level");
    txtNameMe->SetPlainText(Account::User_Name());
    txtLevelMe->SetText(fmt::format("{} {}", level, Account::Level() + 1));
    txtName->SetPlainText(enemy.username);
    // The total power further down uses the record's figures only when both are filled in; with
    // either one empty it is built from the player's own stats.
    const bool posted = !enemy.damage.empty() && !enemy.hp.empty();
    txtLevelEnemy->SetText(
        fmt::format("{} {}", level, (enemy.damage.empty() ? Account::Level() : enemy.level) + 1));
    // Each figure falls back by itself: with own damage of 1000 an empty one shows as 700. A
    // figure from the record is escaped because SetText reads markup.
    const std::string theirDamage = enemy.damage.empty()
                                        ? std::to_string(std::lround(own.damage * shareOfOwn))
                                        : EscapeMarkup(enemy.damage);
    const std::string theirHp = enemy.hp.empty() ? std::to_string(std::lround(own.hp * shareOfOwn))
                                                 : EscapeMarkup(enemy.hp);
    txtDamage->SetText(Compared(own.damage, "Damage", theirDamage));
    txtHp->SetText(Compared(own.hp, "Health", theirHp));
    txtElo->SetText(std::to_string(enemy.elo));

    // Kept in the shared ArenaFight, so the bonus outlives this panel; each Show overwrites the
    // one before.
    fight.bonusElo = BonusElo(enemy.rank_arena, Account::RankArena());
    txtWinRate->SetText(
        fmt::format(" <color=#00ff00ff>{}%</color>    {}      <color=#ff0000ff>{}%</color>",
                    WinRate(fight.totalWin, fight.totalMatch), Tr("Win Rate"),
                    WinRate(enemy.total_win, enemy.total_match)));

    const ArenaRankData ranks = ArenaRankData::Load();
    const ArenaRankInfo& rank = ranks.FindRankWithElo(enemy.elo);
    // The fill is measured against the rank after the opponent's, and the cap of 1 below keeps the
    // bar from overfilling.
    const ArenaRankInfo& next = ArenaRating::FindRankNext(ranks, rank.rank + 1);
    imgRank->image = rank.iconRank;
    imgEloFill->fill = std::min(ArenaRating::ShareOf(enemy.elo, next), 1.0f);

    // Own damage of 1000 and health of 5000 give 700 + 3500 = 4200. The cast comes before the
    // addition so that two large posted figures are summed in 64 bits.
    const int64_t power = posted
                              ? static_cast<int64_t>(Extension::ConvertStringToInt(enemy.damage)) +
                                    Extension::ConvertStringToInt(enemy.hp)
                              : std::lround(own.hp * shareOfOwn + own.damage * shareOfOwn);
    txtTotalFight->SetText(std::to_string(power));
    // Clears the digit an earlier countdown may have left, as CountTimer starts later than this.
    txtTime->SetText("");
    node().SetActive(true);
}

void ArenaFindResult::CountTimer() {
    if (IsLive()) Rerun(counting, ICountTimer());
}

Routine ArenaFindResult::ICountTimer() {
    Node& digit = txtTime->node();
    for (int tick = 5; tick >= 1; --tick) {
        txtTime->SetText(std::to_string(tick));
        // Running tweens are ended before alpha and scale are reset, or an unfinished fade or
        // shrink would go on changing the new digit.
        Tween::Kill(digit);
        Tween::Kill(*txtTime);
        txtTime->color.a = 1;
        digit.scale = Vec2(scaleStart);
        Tween::Scale(digit, scaleEnd, timeWait);
        Tween::Fade(*txtTime, 0, 0.4f).Delay(0.2f);
        SoundManager::PlayClip(TypeClip::countTime);
        // With the default timeWait a tick lasts 0.8 s, longer than the fade that ends at 0.6 s,
        // and the five ticks take about 4 s before the fight is requested.
        co_await Seconds(timeWait + 0.4f);
    }
    lobby->OnClickFight();
}

void ArenaFindResult::OnClose() {
    SoundManager::PlayClip(TypeClip::click);
    node().SetActive(false);
    lobby->Board().Show();
}

}  // namespace korvel
