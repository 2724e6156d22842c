#pragma once

namespace korvel {

/// The shop, as the rest of the menu knows it: where a player goes who has run short.
class PackShop {
public:
    static constexpr int gemTab = 0;
    static constexpr int coinTab = 1;

    virtual ~PackShop() = default;

    /// Shows the shop's in-app tab, on one of its sub-tabs.
    virtual void ShowPacks(int subTab, bool playClick) = 0;
};

}  // namespace korvel
