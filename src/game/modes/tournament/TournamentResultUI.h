#pragma once

#include "game/menu/popups/PopupBase.h"
#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {

class GiftStrip;
class Image;
class SeasonClock;
class Text;

/// The season's chest: closed, then open on the rewards that the mail pays.
class TournamentReward : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Show(int rank, const GiftCodeInfor& rewardData);
    void OnClickClame();

private:
    void OnEnable() override;
    void Clame();

    Ref<Node> goOpen;
    Ref<Node> goClame;
    Ref<Node> goClose;
    /// The closed chest's call to tap it, which gives its place to the prizes.
    Ref<Node> hint;
    Ref<Image> imgBoxClose;
    Ref<Image> imageBoxOpen;
    Ref<GiftStrip> gridItem;
    GiftCodeInfor rewardData;
};

/// How the last season ended for the player. It only shows: the rewards come by mail.
class TournamentResultUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Load(int rank, const GiftCodeInfor& rewardData);
    /// Names the season and its dates.
    void Show(const SeasonClock& time);
    using PopupBase::Show;

private:
    Ref<Text> txtTime;
    Ref<Text> txtRank;
    Ref<TournamentReward> uiTournamentReward;
};

}  // namespace korvel
