/*
 * Reports a finished arena fight to the lobby and draws the outcome it returns. `Settle` packs the
 * hero into a `HeroCard`, hands it over with the result and shows the rating's change; the rank
 * pictures, names and slider are filled only if the outcome has a standing.
 */
#include "game/frontend/endings/ArenaResult.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/core/Config.h"
#include "game/frontend/endings/UIRankUp.h"
#include "game/modes/arena/ArenaRating.h"
#include "game/online/client/ServerManager.h"

namespace korvel {
namespace {

// The pet comes from the saved choice on this device rather than from `hero`, so the card fits
// only the player's own hero. Type value 1 becomes hero number 0.
HeroCard CardOf(const PlayerControl& hero) {
    return {.hero = static_cast<int>(hero.heroType) - 1,
            .skin = hero.skillIndex,
            .level = hero.level,
            .damage = static_cast<int>(hero.attackStart),
            .hp = static_cast<int>(hero.hp),
            .pet = Prefs::GetInt(Config::DATA_EQUIP_PET)};
}

}  // namespace

REGISTER_COMPONENT(ArenaResult);

void ArenaResult::Fields(FieldVisitor& field) {
    field("txtElo", txtElo);
    field("standing", standing);
    field("imgRankCurr", imgRankCurr);
    field("imgRankNext", imgRankNext);
    field("txtRankCurr", txtRankCurr);
    field("txtRankNext", txtRankNext);
    field("txtRatioElo", txtRatioElo);
    field("imgEloSlider", imgEloSlider);
    field("rankUp", rankUp);
}

void ArenaResult::Settle(bool isWin, const PlayerControl& hero) {
    ArenaLobby* lobby = ArenaLobby::Current();
    // A fight without a lobby still gets its panel, drawn from a default outcome.
    const ArenaOutcome outcome = lobby ? lobby->Settle(isWin, CardOf(hero)) : ArenaOutcome();
    txtElo->SetText(fmt::format("Elo: {:+}", outcome.change));
    standing->SetActive(outcome.standing.has_value());
    if (outcome.standing) ShowStanding(*outcome.standing, isWin);
}

void ArenaResult::ShowStanding(const ArenaOutcome::Standing& reached, bool isWin) {
    const auto& [elo, rankCurr, rankNext, isRankUp] = reached;
    imgRankCurr->image = rankCurr.iconRank;
    imgRankNext->image = rankNext.iconRank;
    txtRankCurr->SetTerm(rankCurr.nameRank);
    txtRankNext->SetTerm(rankNext.nameRank);
    txtRatioElo->SetText(fmt::format("{}{}{}", elo, isWin ? "/" : " / ", rankNext.elo));
    // A share above 1 is shown as a full slider.
    imgEloSlider->fill = std::min(ArenaRating::ShareOf(elo, rankNext), 1.0f);
    // A screen without a `rankUp` panel must not be given a standing that ranks up.
    if (isRankUp) rankUp->Init(rankCurr.iconRank, Tr(rankCurr.nameRank));
}

}  // namespace korvel
