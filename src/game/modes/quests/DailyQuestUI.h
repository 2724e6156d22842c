/*
 * Declares the daily quest popup and its row. The popup owns the reward icons and hands them to
 * each row with its quest; progress itself lives in the preferences, so a row can be refilled at
 * any time.
 */
#pragma once

#include <vector>

#include "game/menu/popups/PopupBase.h"
#include "game/modes/quests/DailyQuestData.h"

namespace korvel {

class Button;
class Image;
class RecyclingList;
class Text;

/// One daily quest.
class DailyQuestInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(const DailyQuestDataInfo& quest, const std::vector<Picture>& iconReward);

private:
    Ref<Text> txtDes;
    Ref<Button> btnClame;
    Ref<Image> imgIcon;
    Ref<Image> imgReward;
    // Shown in place of btnClame once the quest is paid.
    Ref<Node> rewarded;
    Ref<Text> txtReward;
};

/// Today's quests.
class DailyQuestUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fill();

    Ref<RecyclingList> content1;
    /// For coins, then for gems.
    std::vector<Picture> iconReward;
};

}  // namespace korvel
