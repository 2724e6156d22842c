#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "game/menu/popups/PopupBase.h"
#include "game/online/protocol/Records.h"
#include "game/online/rewards/Gift.h"

namespace korvel {

class Button;
class HeroFigure;
class Text;

/// One season's winner, whom a player may rate once a day for a small reward.
class UIHallOfFameInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Without a season, a place still to be won.
    void Init(const std::optional<SeasonInfo>& season, int i);
    bool IsRate() const;

    /// What a rating gives, from a roll of 1 to 100.
    static Gift RollReward(int roll);

private:
    void CheckResetDaily();
    void OnClickRate();
    void ConpleteVideo(bool complete);

    Ref<Node> content;
    Ref<Text> txtSeason;
    Ref<Text> txtDateTime;
    Ref<Text> txtScore;
    Ref<Text> txtUserName;
    Ref<Text> txtRate;
    Ref<Button> btnRate;
    Ref<HeroFigure> posHero;
    Ref<Node> comingsoon;
    std::string user_id;
    int rate = 0;
};

/// The winners of the past seasons.
class UIHallOfFame : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void Start() override;
    void CallbackHallOfFame(const std::vector<SeasonInfo>& seasons);

    Ref<Node> grid;
    Template entry;
    /// The fewest places shown.
    int max = 3;
    bool isBuilt = false;
};

}  // namespace korvel
