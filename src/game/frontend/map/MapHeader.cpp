/*
 * Fills the header with the hero's grade and level, the player's name and the season. StartUp
 * fills it all once, then refreshes the name at each login and the season when the server makes it
 * known. The hero part follows no signal, so LoadDataHero has to be called again after a change of
 * hero or level.
 */
#include "game/frontend/map/MapHeader.h"

#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

void MapHeader::Fields(FieldVisitor& field) {
    field("txtNameHero", txtNameHero);
    field("txtLevelHero", txtLevelHero);
    field("iconGradeHero", iconGradeHero);
    field("txtSeason", txtSeason);
}

void MapHeader::StartUp() {
    LoadDataHero();
    UpdateNameUser();
    ShowSeason();
    ServerManager::Instance->loggedIn.Connect(*this, [this] { UpdateNameUser(); });
    ServerManager::Instance->seasonKnown.Connect(*this, [this] { ShowSeason(); });
}

void MapHeader::LoadDataHero() {
    // The chosen type must be one that DataControl knows, since the result is dereferenced at
    // once.
    HeroInfo& hero = *DataControl::Ins->FindHero(MapControl::Ins->heroType);
    const int level = hero.LoadRecord().currentLevel;
    iconGradeHero->image = hero.iconHero;
    // Levels count from 0, so a stored 4 reads as 5, while the account receives the plain 4.
    txtLevelHero->SetTerm("Level {[N]}", {{"N", std::to_string(level + 1)}});
    Account::Level.Set(level);
}

void MapHeader::UpdateNameUser() {
    // Until an account names the player, the stand-in speaks the player's language.
    if (Prefs::Has(Account::User_Name.key)) return txtNameHero->SetPlainText(Account::User_Name());
    txtNameHero->SetTerm(Account::User_Name.fallback);
}

void MapHeader::ShowSeason() {
    const int season = ServerManager::Instance->tournament.session;
    txtSeason->SetTerm("Season {[N]}", {{"N", std::to_string(season)}});
}

REGISTER_COMPONENT(MapHeader);

}  // namespace korvel
