#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/hero/HeroStats.h"

namespace korvel {

class Text;

/// The four stats in their rows; its style is `economy/bag/parts/stats`.
class StatTable : public Component {
public:
    /// How the two critical stats are written: "12.0%", "12%" or "12".
    enum class Crit { tenths, percent, bare };

    void Fields(FieldVisitor& field) override;

    /// Clears the gains.
    void Show(const HeroStats& stats, Crit style = Crit::tenths);
    void ShowGains(const HeroStats& from, const HeroStats& to);
    /// Two levels side by side, each stat as it is, in the general number format; the second
    /// stands where the gains do.
    void ShowLevels(const HeroStats& now, const HeroStats& next);

private:
    std::vector<Ref<Text>> values;
    std::vector<Ref<Text>> gains;
};

}  // namespace korvel
