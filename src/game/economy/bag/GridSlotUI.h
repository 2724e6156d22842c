#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/SwipeDetector.h"
#include "game/economy/bag/Bag.h"

namespace korvel {

class BagItem;

/// One tab of the bag as a strip of pages, which buttons and swipes turn.
class GridSlotUI : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Draws a tab from the save file, with no sale ticks. Another tab opens on the page that it
    /// was left on.
    void View(int shownTab, const std::optional<DataItemInfo2>& worn);
    /// Marks the entry with this id, or else the first one, and gives it.
    std::optional<DataItemInfo2> Select(int id);

    bool HasSellable() const;
    void ShowTicks(bool ticked);
    DataItem2::Entries Ticked() const;

    Signal<const BagItem&> tapped;

private:
    void OnCreate() override;

    void AddCell(int position);
    void TurnPage(int step);
    void GotoStage(float seconds);
    void OnSwipe(Swipe swipe);
    bool IsMoving() const;

    /// Its children are the pages, each `offset` wide.
    Ref<Node> strip;
    Template cell;
    float offset = 0;
    float timeScoll = 0.25f;
    /// Each is shown while its page is.
    std::vector<Ref<Node>> dotSlot;
    Ref<Node> btnPre;
    Ref<Node> btnNext;

    std::vector<Ref<BagItem>> cells;
    std::array<int, Bag::tabCount> currentStage{};
    int tab = -1;
};

}  // namespace korvel
