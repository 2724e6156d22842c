#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace korvel {

/// A scrolling list of equal rows, of which only those in view exist:
///     list->Fill<RankRow>(ranks.size(), [this](RankRow& row, int i) { row.Show(ranks[i]); });
class RecyclingList : public ScrollView {
public:
    /// Makes a row, new or used, show the item with this index.
    using Bind = std::function<void(Node& row, int index)>;

    void Fields(FieldVisitor& field) override;
    void Arrange() override;

    /// Binds the rows in view before it returns, and keeps the scroll position.
    void Fill(size_t newCount, Bind newBind);

    /// The same, for rows that carry a `T`.
    template <class T>
    void Fill(size_t newCount, std::function<void(T& row, int index)> bindRow) {
        Fill(newCount, [bindRow](Node& row, int index) { bindRow(*row.Get<T>(), index); });
    }

    /// Binds the rows in view again.
    void Refresh();

    int Count() const { return count; }
    /// Puts an item at the start of the view, or as near as it gets.
    void ScrollToItem(int index);
    /// None for an item that is out of view.
    Node* RowOf(int index) const;

private:
    static constexpr int unbound = -1;

    struct Slot {
        Ref<Node> row;
        int index = unbound;
    };

    Slot& FreeSlot();
    float Pitch();

    /// Its size along the list is the size of every row.
    Template row;
    float spacing = 8;
    /// Kept free at both ends.
    float padding = 8;
    /// Shown once the list has been filled with nothing.
    Ref<Node> whenEmpty;

    int count = 0;
    Bind bind;
    std::vector<Slot> slots;
};

}  // namespace korvel
