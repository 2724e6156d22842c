#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace korvel {

/// One of the publisher's other games.
struct MoregameInfor {
    void Fields(FieldVisitor& field) {
        field("GameName", GameName);
        field("IconLink", IconLink);
        field("GameLink", GameLink);
    }

    std::string GameName;
    std::string IconLink;
    /// Its link in the store, or its bare package.
    std::string GameLink;
};

struct MoregameInfors {
    void Fields(FieldVisitor& field) {
        field("Feature", Feature);
        field("Moregames", Moregames);
    }

    MoregameInfor Feature;
    std::vector<MoregameInfor> Moregames;
};

}  // namespace korvel
