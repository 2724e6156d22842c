/*
 * Turns notification codes into badges on the map's buttons and stores the latest code of each in
 * preferences. Codes arrive only after Listen has registered the listener, which OnEnable does not
 * do. OnEnable restores two of the badges from what was stored.
 */
#include "game/frontend/map/MapBadges.h"

#include "engine/io/Prefs.h"
#include "game/core/services/EventDispatcher.h"

namespace korvel {
namespace {

constexpr int equipmentOn = 10;
constexpr int giftOn = 20;
constexpr int achievementOn = 30;
constexpr int dailyQuestOn = 40;

std::string KeyOf(int onCode) {
    return "noti" + std::to_string(onCode);
}

}  // namespace

void MapBadges::Fields(FieldVisitor& field) {
    field("notiEquip", notiEquip);
    field("notiGift", notiGift);
    field("notiAchie", notiAchie);
    field("notiDailyQuest", notiDailyQuest);
}

void MapBadges::Listen() {
    EventDispatcher::RegisterListener<int>(EventID::notification, *this,
                                           [this](int code) { OnCode(code); });
}

/// The other two are told afresh in every Menu scene.
void MapBadges::OnEnable() {
    for (const int onCode : {equipmentOn, achievementOn})
        BadgeOf(onCode)->SetActive(Prefs::GetInt(KeyOf(onCode)) == onCode);
}

Node* MapBadges::BadgeOf(int onCode) const {
    switch (onCode) {
        case equipmentOn: return notiEquip.get();
        case giftOn: return notiGift.get();
        case achievementOn: return notiAchie.get();
        case dailyQuestOn: return notiDailyQuest.get();
        default: return nullptr;
    }
}

void MapBadges::OnCode(int code) {
    // Rounds down to the even code: 20 and 21 both name the gift badge, and only 20 shows it. A
    // code such as 22 names no badge and is neither shown nor stored.
    const int onCode = code - code % 2;
    Node* badge = BadgeOf(onCode);
    if (!badge) return;
    badge->SetActive(code == onCode);
    // Stores the code itself, so "noti10" holds 10 while shown and 11 once hidden.
    Prefs::SetInt(KeyOf(onCode), code);
}

REGISTER_COMPONENT(MapBadges);

}  // namespace korvel
