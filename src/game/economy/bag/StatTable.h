#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/hero/HeroStats.h"

namespace korvel {

class Text;

/// The four stats in their rows; its style is `economy/bag/parts/stats`.
class StatTable : public Component {
public:
    /// How the two critical stats are written: "12.0%", "12%", "12" or, as they are, "12.5%".
    enum class Crit { tenths, percent, bare, general };

    void Fields(FieldVisitor& field) override;

    /// Clears the gains.
    void Show(const HeroStats& stats, Crit style = Crit::tenths);
    /// What each row shows where its figure would fall.
    using Falls = std::array<std::string_view, 4>;
    void ShowGains(const HeroStats& from, const HeroStats& to,
                   const Falls& falls = {"+0", "+0", "+0%", "+0%"});
    /// Two levels side by side, each stat as it is, in the general number format; the second
    /// stands where the gains do.
    void ShowLevels(const HeroStats& now, const HeroStats& next);

private:
    std::vector<Ref<Text>> values;
    std::vector<Ref<Text>> gains;
};

}  // namespace korvel
