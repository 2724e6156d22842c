/*
 * Turns the two strings of a reward entry into a Gift by means of a table of words. Parse copies
 * the gift of the first rule that matches, then takes the id from the type and the amount from the
 * value.
 */
#include "game/online/rewards/Gift.h"

#include <array>

#include "game/core/toolbox/Texts.h"
#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {
namespace {

using enum Gift::Kind;

struct Rule {
    bool Matches(std::string_view type) const {
        // A partial match lets a type carry more than the word, such as an id. Case counts, so
        // "rate" does not match "Rate".
        return whole ? type == word : type.find(word) != std::string_view::npos;
    }

    std::string_view word;
    Gift gift;
    /// The word must be the whole type, and not just a part of it.
    bool whole = false;
    // Multiplies the entry's value: "Rate" with "3" gives 3 * 500 = 1500 coins.
    int64_t factor = 1;
};

/// The first that matches decides.
constexpr std::array grammar{
    Rule{.word = "gem", .gift = {.currency = Currency::gem}, .whole = true},
    Rule{.word = "coin", .gift = {.currency = Currency::coin}, .whole = true},
    Rule{.word = "vkn", .gift = {.kind = item, .rarity = TypeItemDetail::Normal}},
    Rule{.word = "vkr", .gift = {.kind = item, .rarity = TypeItemDetail::Rare}},
    Rule{.word = "vkl", .gift = {.kind = item, .rarity = TypeItemDetail::Legendary}},
    Rule{.word = "stone", .gift = {.currency = Currency::stone}},
    Rule{.word = "ticket", .gift = {.currency = Currency::ticket}},
    Rule{.word = "exp", .gift = {.kind = potion}},
    Rule{.word = "Rate", .gift = {.currency = Currency::coin}, .factor = 500},
    Rule{.word = "bosster", .gift = {.kind = booster}},
    Rule{.word = "war", .gift = {.currency = Currency::war}},
};

}  // namespace

std::optional<Gift> Gift::Parse(const GiftCodeType& entry) {
    for (const Rule& rule : grammar) {
        if (!rule.Matches(entry.Type)) continue;
        Gift gift = rule.gift;
        gift.id = Extension::ConvertStringToInt(entry.Type);
        gift.amount = Extension::ConvertStringToInt(entry.Value) * rule.factor;
        return gift;
    }
    return std::nullopt;
}

}  // namespace korvel
