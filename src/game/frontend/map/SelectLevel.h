#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/SceneCall.h"
#include "engine/scene/Template.h"
#include "engine/ui/SwipeDetector.h"
#include "game/menu/CampaignMap.h"

namespace korvel {

class Button;
class Image;
class MapBadges;
class MapHeader;
class MapTrail;
class MissionTargetUI;
class StageInfo;
class Text;

/// The campaign map: a page for each stage, amid the buttons that open every other screen.
class SelectLevel : public CampaignMap {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;
    std::string Problem() const override;

    void StartUp() override;
    void LoadDataHero() override;
    void UpdateNameUser() override;
    void RefreshOffers() override;

    /// Reads the progress afresh, and turns to the stage last played.
    void LoadataMap();
    /// Does nothing for a stage that has no page.
    void GotoStage(int stage);
    /// Whether the stage after this one is open.
    static bool CheckOpenPage(int currentPage);
    /// For the offers and payouts that belong to the map: now, or when the map is next shown, so
    /// that nothing of it opens over the title.
    void ShowWithMap(Action show);
    void ShowPopupResultInvestment(int gem);

private:
    struct Stage {
        void Fields(FieldVisitor& field) {
            field("picture", picture);
            field("name", name);
        }

        Picture picture;
        /// A term.
        std::string name;
    };

    void OnEnable() override;

    void GoOnFromBattle();
    void UpdateDot();
    void OnSwipe(Swipe swipe);
    bool IsFingerOnPage() const;

    std::vector<Stage> stages;
    Ref<StageInfo> page;
    Ref<MapTrail> trail;
    Ref<MapHeader> header;
    Ref<MapBadges> badges;
    Ref<Image> imgBgSelect;
    Ref<Text> txtStage;
    Ref<Text> txtStageName;
    Ref<Node> parentDot;
    Template prefabDot;
    /// For the other pages, and for the one shown.
    std::vector<Picture> iconDot;
    Ref<Node> btnPre;
    Ref<Node> btnNext;
    Ref<Button> btnStarterPack;
    Ref<Button> btnChristmas;
    Ref<Button> btnEquipment;
    Ref<Button> btnShop;
    /// The tutorial's last step, whose own buttons stand in for the two above.
    Ref<Node> introUpgradeShop;
    Ref<MissionTargetUI> missionTargetUI;
    /// What hidden screens must do in every Menu scene. The badges are listening by then.
    SceneCall onStartUp;
    int currStage = 0;
    std::vector<Action> toShow;
};

}  // namespace korvel
