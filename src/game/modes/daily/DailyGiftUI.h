#pragma once

#include <vector>

#include "game/menu/popups/PopupBase.h"
#include "game/modes/daily/DataDailyGift.h"

namespace korvel {

class Button;
class Image;
class Text;
class Toggle;

/// One day of the calendar.
class DailyGiftItemUI : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(int day, int statusClame, const std::vector<DataDailyGiftInfo>& dailyGiftInfo);
    /// How many rewards the cell shows, and so pays.
    int Room() const { return static_cast<int>(content.size()); }

    int idDay = 0;

private:
    Ref<Image> imgBG;
    std::vector<Ref<Node>> content;
    Ref<Text> txtDay;
    Ref<Node> tick;
    Ref<Node> eff;
};

/// The fifteen days of the login calendar.
class DailyGiftContent : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Once a menu: opens the first day, or the next that is due, and tells the badge.
    void LoadData();
    void SetData();
    void OnClickBtnRecieve();

private:
    std::vector<DailyGiftItemUI*> Days() const;

    std::vector<Ref<Node>> content;
    Ref<Button> btnClame;
    bool isInIt = false;
};

/// The gifts popup: free rewards, the calendar and the wheels, a tab each.
class DailyGiftUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void OnClickTab(int i);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<Node>> contents;
    Ref<DailyGiftContent> calendar;
    bool isShown = false;
};

}  // namespace korvel
