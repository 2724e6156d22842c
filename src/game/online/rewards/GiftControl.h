#pragma once

#include "engine/scene/Component.h"
#include "game/online/rewards/Gift.h"
#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {

/// Shows and pays reward codes.
class GiftControl : public Component {
public:
    static inline Ref<GiftControl> Ins;

    /// One place for each entry, empty where the type or the catalogue's id is unknown.
    static GiftCells GetGift(const GiftCodeInfor& code);
    /// Coins and gems follow in the next frame, or when the scene goes if that is sooner.
    static void SaveGift(const GiftCodeInfor& code);

private:
    void OnCreate() override { Ins = this; }
    void OnDisable() override { PayPending(); }

    Routine PayNextFrame();
    void PayPending();

    std::vector<Gift> pending;
};

}  // namespace korvel
