#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// The marks on the map's buttons. Posting `EventID::notification` with 10 (equipment), 20 (gifts),
/// 30 (achievements) or 40 (daily quests) shows one, and the next higher number hides it.
class MapBadges : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Listen();

private:
    void OnEnable() override;

    Node* BadgeOf(int onCode) const;
    void OnCode(int code);

    Ref<Node> notiEquip;
    Ref<Node> notiGift;
    Ref<Node> notiAchie;
    Ref<Node> notiDailyQuest;
};

}  // namespace korvel
