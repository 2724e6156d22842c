/*
 * Writes four stats and their gains into two parallel columns of texts. Rows fixes the order
 * attack, hp, critical hit, critical rate, and values, gains and falls are all indexed by it. Show
 * has to come before ShowGains, since it blanks the gains; ShowLevels fills both columns by
 * itself.
 */
#include "game/economy/bag/StatTable.h"

#include <algorithm>
#include <array>

#include "engine/base/Numbers.h"
#include "engine/ui/Text.h"

namespace korvel {
namespace {

// values and gains need at least this many texts, as at() throws beyond their end.
constexpr size_t rowCount = 4;
constexpr size_t firstCritRow = 2;
/// The alpha of a figure that is zero.
constexpr float idleAlpha = 0.4f;

std::array<float, rowCount> Rows(const HeroStats& stats) {
    return {stats.attack, stats.hp, stats.critHit, stats.critRate};
}

// The style touches the critical rows only: attack and hp get no percent sign under any style.
std::string Written(float value, size_t row, StatTable::Crit style) {
    if (row < firstCritRow || style == StatTable::Crit::bare) return Numbers::F0(value);
    if (style == StatTable::Crit::general) return Numbers::General(value) + "%";
    return (style == StatTable::Crit::tenths ? Numbers::F1(value) : Numbers::F0(value)) + "%";
}

}  // namespace

void StatTable::Fields(FieldVisitor& field) {
    field("values", values);
    field("gains", gains);
}

void StatTable::Show(const HeroStats& stats, Crit style) {
    for (size_t row = 0; row < rowCount; ++row) {
        const float value = Rows(stats)[row];
        values.at(row)->SetText(Written(value, row, style));
        values.at(row)->color.a = value > 0 ? 1 : idleAlpha;
        gains.at(row)->SetText({});
    }
}

void StatTable::ShowGains(const HeroStats& from, const HeroStats& to, const Falls& falls) {
    for (size_t row = 0; row < rowCount; ++row) {
        const float gain = Rows(to)[row] - Rows(from)[row];
        // Only a real fall takes its text from falls; a gain of zero is written out with a plus
        // sign, and dimmed like a fall.
        gains.at(row)->SetText(gain < 0 ? std::string(falls.at(row))
                                        : "+" + Written(gain, row, Crit::percent));
        gains.at(row)->color.a = gain > 0 ? 1 : idleAlpha;
    }
}

void StatTable::ShowLevels(const HeroStats& now, const HeroStats& next) {
    for (size_t row = 0; row < rowCount; ++row) {
        const float value = Rows(now)[row];
        values.at(row)->SetText(Numbers::General(value));
        values.at(row)->color.a = value > 0 ? 1 : idleAlpha;
        gains.at(row)->SetText(Numbers::General(Rows(next)[row]));
        gains.at(row)->color.a = 1;
    }
}

REGISTER_COMPONENT(StatTable);

}  // namespace korvel
