#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "game/online/publisher/MoregameInfor.h"

namespace korvel {

/// A list of games kept in an online spreadsheet, for `ReadSettings`. Below a header its columns
/// are the name, the link, the icon and whether the game is the featured one.
struct MoregameSheet {
    void Fields(FieldVisitor& field) {
        field("sheetHost", sheetHost);
        field("sheetId", sheetId);
        field("gridId", gridId);
    }

    /// Reads up to the first row with no name.
    static MoregameInfors Parse(const std::string& csv);

    std::string ExportAddress() const;
    /// A failed download gives an empty list.
    void Load(Object& owner, std::function<void(const MoregameInfors&)> onLoaded) const;

    std::string sheetHost;
    std::string sheetId;
    std::string gridId = "0";
};

}  // namespace korvel
