#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace korvel {

/// The first element that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == std::end(list) ? nullptr : &*found;
}

/// The first element whose `member` has this value, or null.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
    return FindIf(list, [&](const auto& element) { return std::invoke(member, element) == value; });
}

/// The nearest index that the list has; 0 for an empty one.
template <class List>
int ClampIndex(const List& list, int index) {
    return std::max(0, std::min(index, static_cast<int>(std::size(list)) - 1));
}

/// The element at the nearest index that the list has; a blank one if it is empty.
template <class List>
const typename List::value_type& AtClamped(const List& list, int index) {
    static const typename List::value_type blank{};
    return list.empty() ? blank : list[ClampIndex(list, index)];
}

/// The element at an index, or null when there is none.
template <class List>
auto* AtOrNull(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace korvel
