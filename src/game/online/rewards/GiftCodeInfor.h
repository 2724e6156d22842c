#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace korvel {

/// One reward, such as ("gem", "20").
struct GiftCodeType {
    void Fields(FieldVisitor& field) {
        field("Type", Type);
        field("Value", Value);
    }

    std::string Type;
    std::string Value;
};

/// A reward code: what a gift code, a mail or a turn of the wheel pays.
struct GiftCodeInfor {
    void Fields(FieldVisitor& field) {
        field("Key", Key);
        field("Values", Values);
    }

    /// What a player types to get it, if anything.
    std::string Key;
    std::vector<GiftCodeType> Values;
};

struct GiftCodeInfors {
    void Fields(FieldVisitor& field) { field("GiftCodes", GiftCodes); }

    std::vector<GiftCodeInfor> GiftCodes;
};

}  // namespace korvel
