/*
 * Declares the achievements popup and its row. A row displays one achievement and reports a claim
 * by event, while the popup owns the icons, answers the event and refills the list.
 */
#pragma once

#include "engine/render/Picture.h"
#include "game/menu/popups/PopupBase.h"
#include "game/modes/quests/AchievementData.h"

namespace korvel {

class Button;
class Image;
class RecyclingList;
class Text;

/// One achievement: its step, its progress and its claim.
class QuestInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(const Achievement& achievement, const Picture& iconValue);

private:
    Ref<Text> txtDes;
    Ref<Text> txtCost;
    Ref<Button> btnClame;
    Ref<Image> imgValue;
    Ref<Image> slider;
    Ref<Text> txtRatio;
    Ref<Node> done;
    // Set by SetData; the value here is just a placeholder until then.
    TypeQuest typeQuest = TypeQuest::breaker1;
};

/// The achievements screen.
class Quest : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Refesh();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RecyclingList> contentList;
    Picture iconGem;
    Picture iconCoin;
    // Despite its name, it records that the claim listener has been registered.
    bool isCanRefesh = false;
};

}  // namespace korvel
