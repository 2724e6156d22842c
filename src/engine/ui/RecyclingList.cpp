/*
 * Shows a long list with few rows by binding the same nodes to other items as they scroll in. Fill
 * and Refresh mark the slots as unbound, and Arrange then binds an item to a slot wherever one in
 * view has none. Slots are added when none is free and are kept for reuse.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/Scene.h"

namespace korvel {

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::Fields(FieldVisitor& field) {
    ScrollView::Fields(field);
    field("row", row);
    field("spacing", spacing);
    field("padding", padding);
    field("whenEmpty", whenEmpty);
}

void RecyclingList::Fill(size_t newCount, Bind newBind) {
    count = static_cast<int>(newCount);
    bind = std::move(newBind);
    if (whenEmpty) whenEmpty->SetActive(count == 0);
    Refresh();
}

void RecyclingList::Refresh() {
    for (Slot& slot : slots) slot.index = unbound;
    Arrange();
}

void RecyclingList::ScrollToItem(int index) {
    ScrollTo(static_cast<float>(index) * Pitch());
    Arrange();
}

Node* RecyclingList::RowOf(int index) const {
    const auto slot = std::ranges::find(slots, index, &Slot::index);
    return index == unbound || slot == slots.end() ? nullptr : slot->row.get();
}

RecyclingList::Slot& RecyclingList::FreeSlot() {
    const auto free = std::ranges::find(slots, unbound, &Slot::index);
    if (free != slots.end()) return *free;
    const auto hide = [](Node& made) { made.SetActive(false); };
    return slots.emplace_back(Slot{Scene::Instantiate(row, &Content(), hide)});
}

float RecyclingList::Pitch() {
    // The first row is made here if need be, just to be measured. The pitch is at least 1, as
    // Arrange divides by it.
    const Node& sample = *(slots.empty() ? FreeSlot() : slots.front()).row;
    return std::max(1.0f, sample.Size()[Axis()] + spacing);
}

void RecyclingList::Arrange() {
    if (!bind) return ScrollView::Arrange();
    const float pitch = Pitch();
    // Ten rows of 40 with spacing 8 and padding 8 have a pitch of 48 and take 480 - 8 + 16 = 488.
    // The base class needs this size to limit the offset, so it arranges afterwards.
    Content().size[Axis()] = static_cast<float>(count) * pitch - spacing + 2 * padding;
    ScrollView::Arrange();

    // Scrolled by 100 in a view of 200, with that pitch, start is 92: items 1 to 6 are in view.
    const float start = -Content().position[Axis()] * Onwards()[Axis()] - padding;
    const int first = std::max(0, static_cast<int>(std::floor(start / pitch)));
    const int last = static_cast<int>(std::floor((start + node().Size()[Axis()]) / pitch));
    // Rows out of view are freed before others are bound, so that they are used again.
    for (Slot& slot : slots) {
        if (slot.index < first || slot.index > last) slot.index = unbound;
    }
    for (int index = first; index <= last && index < count; ++index) {
        if (RowOf(index)) continue;
        Slot& slot = FreeSlot();
        slot.index = index;
        Node& shown = *slot.row;
        PlaceAlong(shown, padding + static_cast<float>(index) * pitch);
        // Starting afresh also lets go of a finger that was on the item it showed before.
        shown.Restart();
        bind(shown, index);
    }
    for (const Slot& slot : slots) slot.row->SetActive(slot.index != unbound);
}

}  // namespace korvel
