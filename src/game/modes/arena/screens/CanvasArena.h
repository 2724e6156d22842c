#pragma once

#include <optional>

#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class ArenaFindMatch;
class ArenaFindResult;
class ArenaHistory;
class ArenaInfo;
class ArenaLeaderboard;
class ArenaShop;
class HeroFigure;
class Image;
class Text;
struct ArenaHistoryDataInfo;

/// The arena's lobby: the player's hero and rank, the board, and the ways to a fight. What a
/// fight carries into the battle is kept by `ArenaFight`, which outlives this screen.
class CanvasArena : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// With `isShowShop`, the war-coin shop opens over it.
    void Show(bool isShowShop);

    void OnClickFindMatch();
    void OnCompleteFindMatch(int status, const std::optional<LeaderboardArenaInfo>& record);
    void OnClickFight();
    void OnClickRevenge(const ArenaHistoryDataInfo& data);

    ArenaLeaderboard& Board() const { return *board; }
    ArenaFindResult& Preview() const { return *findResult; }
    /// The hero card's sums, which an opponent without a posted hero is measured by.
    float damage = 0;
    float hp = 0;
    /// A developer's switches, handed to the fight at each opening: the opponent copies the
    /// player's own hero, and leaving the game does not lose the fight.
    bool isTest = false;
    bool isCheckInterNet = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void LoadDataHero();
    /// False while the board has not told the player's own record.
    bool ShowRank();

    Ref<Text> txtTime;
    Ref<Text> txtExp;
    Ref<Text> txtPower;
    Ref<Image> imgRankCurr;
    Ref<Image> imgEloFill;
    Ref<HeroFigure> ske;
    Ref<ArenaLeaderboard> board;
    Ref<ArenaHistory> history;
    Ref<ArenaFindMatch> findMatch;
    Ref<ArenaFindResult> findResult;
    Ref<ArenaInfo> info;
    Ref<ArenaShop> shop;
};

}  // namespace korvel
