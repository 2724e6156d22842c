/*
 * Creates all cells once, spread over the pages of a strip, and later only refills them for the
 * tab in view. Each tab remembers its page; turning changes that number and slides the strip to
 * match, and taps and swipes are ignored during the slide. The sale ticks live in the cells
 * themselves, so `Ticked` collects them from there.
 */
#include "game/economy/bag/GridSlotUI.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Pointer.h"
#include "game/economy/bag/BagItem.h"

namespace korvel {
namespace {

// Short enough to pass for a jump, which lets a tab change share `GotoStage` with an ordinary page
// turn.
constexpr float jumpSeconds = 0.01f;

}  // namespace

void GridSlotUI::Fields(FieldVisitor& field) {
    field("strip", strip);
    field("cell", cell);
    field("offset", offset);
    field("timeScoll", timeScoll);
    field("dotSlot", dotSlot);
    field("btnPre", btnPre);
    field("btnNext", btnNext);
}

void GridSlotUI::Operations(OperationVisitor& operation) {
    operation("OnClickBtnPre", [this] { TurnPage(-1); });
    operation("OnClickBtnNext", [this] { TurnPage(1); });
}

void GridSlotUI::OnCreate() {
    for (int position = 0; position < Bag::cellCount; ++position) AddCell(position);
    node().Get<SwipeDetector>()->swiped.Connect(*this, [this](Swipe swipe) { OnSwipe(swipe); });
}

void GridSlotUI::AddCell(int position) {
    // Whole division picks the page: at 15 cells a page, position 31 goes to child 2, the third
    // page. The strip must already have a child for each page.
    Node& added = Scene::Instantiate(cell, &strip->Child(position / Bag::cellsPerPage));
    added.name = "Cell" + std::to_string(position + 1);
    // `item` refers to the component and not to the element of `cells`, so the handler's reference
    // survives the vector's growth.
    BagItem& item = *cells.emplace_back(added.Get<BagItem>());
    // A finger that lifts during a page turn was swiping, not tapping.
    item.tapped.Connect(*this, [this, &item] {
        if (!IsMoving()) tapped.Emit(item);
    });
}

void GridSlotUI::View(int shownTab, const std::optional<DataItemInfo2>& worn) {
    // `tab` gets its new value before `GotoStage` reads it. It starts at -1, so the first view
    // also places the strip, while a redraw of the same tab leaves it where it is.
    if (std::exchange(tab, shownTab) != shownTab) GotoStage(jumpSeconds);
    DataItem2::Entries entries = DataItem2::Load().FindItemByTab(tab);
    // Potion cells and the detail panel use the catalogue's item without a test, so unknown
    // entries must not reach a cell.
    std::erase_if(entries, [](const DataItemInfo2& entry) { return !Bag::ItemOf(entry); });
    const auto unlocked = static_cast<size_t>(Bag::CountSlotUnlock(tab));
    for (size_t i = 0; i < cells.size(); ++i) {
        // The lock is tested before the entries. With 15 slots and 17 entries, the last two stay
        // unseen until more slots are unlocked.
        if (i >= unlocked) {
            cells[i]->Lock();
        } else if (i < entries.size()) {
            cells[i]->Init(entries[i], entries[i] == worn);
        } else {
            cells[i]->SetEmty();
        }
    }
}

std::optional<DataItemInfo2> GridSlotUI::Select(int id) {
    const auto found = std::ranges::find_if(
        cells, [id](const Ref<BagItem>& item) { return item->Entry() && item->Entry()->id == id; });
    // Without a match the first cell is taken. If that one is empty too, nothing is marked and the
    // result is empty.
    BagItem& chosen = found == cells.end() ? *cells.front() : **found;
    for (const Ref<BagItem>& item : cells) item->SetSelected(false);
    chosen.SetSelected(chosen.Entry().has_value());
    return chosen.Entry();
}

bool GridSlotUI::HasSellable() const {
    return std::ranges::any_of(cells, [](const Ref<BagItem>& item) { return item->IsSellable(); });
}

void GridSlotUI::ShowTicks(bool ticked) {
    for (const Ref<BagItem>& item : cells) item->ShowTick(ticked);
}

DataItem2::Entries GridSlotUI::Ticked() const {
    DataItem2::Entries entries;
    for (const Ref<BagItem>& item : cells) {
        if (!item->IsTicked()) continue;
        // A ticked cell has an entry, because `ShowTick` turns the toggle off for the others. The
        // entry is fetched anew, so the result carries its stored level, and one that has left the
        // bag is skipped.
        if (const auto stored = Bag::Find(item->Entry()->id, item->Entry()->id2))
            entries.push_back(*stored);
    }
    return entries;
}

// Needs an earlier `View`, since `at` throws while `tab` is still -1. A step past either end
// changes nothing.
void GridSlotUI::TurnPage(int step) {
    const int page = currentStage.at(tab) + step;
    if (page < 0 || page >= Bag::pageCount) return;
    currentStage.at(tab) = page;
    GotoStage(timeScoll);
}

void GridSlotUI::GotoStage(float seconds) {
    const int page = currentStage.at(tab);
    for (int i = 0; i < Bag::pageCount; ++i) dotSlot.at(i)->SetActive(i == page);
    btnPre->SetActive(page > 0);
    btnNext->SetActive(page + 1 < Bag::pageCount);
    // The page buttons also work during a slide, so the running one is stopped before it can pull
    // the strip towards the old page.
    Tween::Kill(*strip);
    Tween::LocalMoveX(*strip, -offset * static_cast<float>(page), seconds).Unscaled();
}

void GridSlotUI::OnSwipe(Swipe swipe) {
    const std::optional<Touch> finger = Pointer::FirstTouch();
    if (!finger || IsMoving()) return;
    const std::vector<Node*> hits = Pointer::HitsAt(finger->position);
    // The first node hit must lie within the grid; being further down the list is not enough.
    if (hits.empty() || !hits.front()->IsWithin(node())) return;
    if (swipe == Swipe::Left) TurnPage(1);
    if (swipe == Swipe::Right) TurnPage(-1);
}

bool GridSlotUI::IsMoving() const {
    return Tween::IsRunning(*strip);
}

REGISTER_COMPONENT(GridSlotUI);

}  // namespace korvel
