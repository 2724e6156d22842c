/*
 * Hands out the starter pack in one go and sounds a cheer on its result panel. Grant records the
 * pack as taken, swaps the offer for the result, and then credits the currencies and the pieces.
 * The panel's cheer runs separately, as a routine started each time the panel is enabled.
 */
#include "game/economy/shop/StarterPack.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Terms.h"
#include "game/core/Config.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/menu/CampaignMap.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"

namespace korvel {
namespace {

constexpr int coins = 5000;
constexpr int gems = 30;
/// A Rare sword, armour and amulet.
constexpr int itemIds[] = {1, 1001, 2001};

}  // namespace

void StarterPackResult::OnEnable() {
    PopupBase::OnEnable();
    Run(Cheer());
}

/// Once the panel has scaled in.
Routine StarterPackResult::Cheer() {
    co_await RealSeconds(scaleInSeconds);
    SoundManager::PlayClip(TypeClip::popupclame);
}

void StarterPack::Grant() {
    // Stored before the offers are refreshed, so that the refresh already finds the pack taken.
    Prefs::SetInt(Config::DATA_STARTER_PACK, 1);
    CanvasMenu::Screen<CampaignMap>().RefreshOffers();
    CanvasMenu::Screen<StarterPackUI>().Hide();
    CanvasMenu::Screen<StarterPackResult>().Show();
    SoundManager::PlayClip(TypeClip::popupclame);
    CanvasMenu::LogMessage(Tr("Success !!"));
    API::SetRemoveAds(true);
    API::HideBanner();
    Wallet::Change(Currency::coin, coins);
    Wallet::Change(Currency::gem, gems);
    // Adds one piece for each id, all as Rare.
    for (const int id : itemIds) Stock::AddItem(id, TypeItemDetail::Rare, 1, 0);
    // Comes after the pieces are added, so that the load can include them.
    CanvasMenu::Screen<EquipStatic>().LoadData();
}

REGISTER_COMPONENT(StarterPackUI);
REGISTER_COMPONENT(StarterPackResult);

}  // namespace korvel
