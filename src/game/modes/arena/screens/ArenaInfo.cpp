/*
 * Shows the player's record, power and rank progress whenever the popup is enabled, with a banner
 * for as long as it stays open. The record and power are always filled in, but the rank part needs
 * ArenaFight to be ready and gives way to a waiting node until then. Everything is read once on
 * enabling, so an answer that arrives while the popup is open shows at the next opening.
 */
#include "game/modes/arena/screens/ArenaInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Texts.h"
#include "game/modes/arena/ArenaFight.h"
#include "game/modes/arena/ArenaRating.h"
#include "game/modes/arena/screens/ArenaLeaderboardInfo.h"
#include "game/modes/arena/screens/CanvasArena.h"

namespace korvel {

REGISTER_COMPONENT(ArenaInfo);

void ArenaInfo::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("lobby", lobby);
    field("txtPower", txtPower);
    field("txtWinRate", txtWinRate);
    field("txtTotalMatch", txtTotalMatch);
    field("txtNeedElo", txtNeedElo);
    field("txtBenefit", txtBenefit);
    field("txtElo", txtElo);
    field("imgElo", imgElo);
    field("imgRank1", imgRank1);
    field("imgRank2", imgRank2);
    field("goWaiting", goWaiting);
    field("goRank", goRank);
}

void ArenaInfo::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

std::string ArenaInfo::BenefitLines(const std::vector<std::string>& benefit) {
    std::string lines;
    for (const std::string& text : benefit) {
        const std::string number = std::to_string(Extension::ConvertStringToInt(text));
        // The number is swapped for a placeholder so that one translation serves every amount. If
        // 10 is read from "Damage 10%", the term looked up is "Damage {[PARA]}" and "10%" is put
        // back into the result. A text without that number and percent sign is looked up
        // unchanged.
        const std::string term = ReplaceAll(text, number + "%", "{[PARA]}");
        lines += Tr(term, {{"PARA", number + "%"}}) + "\n";
    }
    return lines;
}

void ArenaInfo::OnEnable() {
    API::ShowBanner();
    PopupBase::OnEnable();
    ArenaFight& fight = ArenaFight::Get();
    const bool ready = fight.CheckReady();
    goRank->SetActive(ready);
    goWaiting->SetActive(!ready);
    txtWinRate->SetText(WinRateText(fight.totalWin, fight.totalMatch));
    txtTotalMatch->SetText(std::to_string(fight.totalMatch));
    // Damage and health are added first and rounded once.
    txtPower->SetText(std::to_string(std::lround(lobby->damage + lobby->hp)));
    // The own record and both ranks are read only past this point, because userInfo() is
    // dereferenced without a further test.
    if (!ready) return;
    const int elo = fight.userInfo()->elo;
    txtBenefit->SetText(BenefitLines(fight.rankCurr.benefit));
    txtElo->SetText(fmt::format("{}/{}", elo, fight.rankNext.elo));
    // At a rating of 1150 with the next rank at 1200 this shows 50, and the line above shows
    // 1150/1200.
    txtNeedElo->SetText(std::to_string(fight.rankNext.elo - elo));
    imgElo->fill = std::min(ArenaRating::ShareOf(elo, fight.rankNext), 1.0f);
    imgRank1->image = fight.rankCurr.iconRank;
    imgRank2->image = fight.rankNext.iconRank;
}

void ArenaInfo::OnDisable() {
    // Pairs with ShowBanner in OnEnable; a new way of closing has to pass through here or the
    // banner stays.
    API::HideBanner();
    PopupBase::OnDisable();
}

}  // namespace korvel
