/*
 * Reads the table that gives each sound id its row and looks rows up by id. A content rule loads
 * the same table and counts the rows of every id, so `Find` has one clear answer for each.
 */
#include "game/core/sound/ClipTable.h"

#include <algorithm>

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"

namespace korvel {
namespace {

constexpr const char* tableName = "core/sounds";

// Goes on after an error, so one run reports every id at fault. Two rows for an id are as wrong as
// none, since `Find` stops at the first and the second would never play.
const ContentRule everySoundHasOneRow([] {
    const ClipTable table = ClipTable::Load();
    for (const auto& [name, value] : NamesOf(TypeClip{}).Entries()) {
        const auto rows =
            std::ranges::count(table.clips, static_cast<TypeClip>(value), &ClipModel::type);
        if (rows == 1) continue;
        ContentError(PlaceInTable(tableName, "clips"), "clips",
                     fmt::format("expected one row for {}, found {}", name, rows));
    }
});

}  // namespace

void ClipModel::Fields(FieldVisitor& field) {
    field("clip", clip, Names::Sound);
    field("type", type);
    field("audioGroup", audioGroup);
    field("volume", volume);
    field("unRecycle", unRecycle);
    // Has to follow the read of `volume`, or it would test the default.
    if (volume < 0 || volume > 1) field.Fail("a volume lies between 0 and 1");
}

ClipTable ClipTable::Load() {
    return LoadTable<ClipTable>(tableName);
}

// The pointer leads into `clips`, so it holds only as long as that list is left unchanged.
const ClipModel* ClipTable::Find(TypeClip type) const {
    const auto row = std::ranges::find(clips, type, &ClipModel::type);
    return row == clips.end() ? nullptr : &*row;
}

}  // namespace korvel
