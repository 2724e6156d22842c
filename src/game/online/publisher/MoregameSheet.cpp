/*
 * Downloads a sheet as CSV and turns it into a list of games: GetTable splits the text into cells,
 * Parse picks the columns, and Load passes the result to the callback.
 */
#include "game/online/publisher/MoregameSheet.h"

#include <strings.h>

#include <sstream>

#include "engine/io/http/Http.h"
#include "game/core/publisher/API.h"

namespace korvel {
namespace {

using Row = std::vector<std::string>;

std::vector<Row> GetTable(const std::string& csv) {
    std::vector<Row> rows;
    std::istringstream lines(APIExtention::CorrectString(csv));
    for (std::string line; std::getline(lines, line) && !line.empty() && line[0] != ',';) {
        Row& row = rows.emplace_back();
        // getline yields nothing after a final comma, so one more is added to keep an empty last
        // cell: "a,b," gives "a", "b" and "".
        std::istringstream cells(line + ',');
        for (std::string cell; std::getline(cells, cell, ',');) row.push_back(cell);
    }
    return rows;
}

}  // namespace

MoregameInfors MoregameSheet::Parse(const std::string& csv) {
    MoregameInfors list;
    const std::vector<Row> rows = GetTable(csv);
    // Row 0 is the header.
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.size() < 3) continue;
        MoregameInfor game{.GameName = row[0], .IconLink = row[2], .GameLink = row[1]};
        // A link that has ".png" anywhere in it stays as it is.
        if (game.IconLink.find(".png") == std::string::npos) game.IconLink += ".png";
        list.Moregames.push_back(game);
        // The featured game stays in the list too, and if several rows are marked, the last one
        // wins.
        if (row.size() > 3 && strcasecmp(row[3].c_str(), "true") == 0) list.Feature = game;
    }
    return list;
}

std::string MoregameSheet::ExportAddress() const {
    return fmt::format("{}/spreadsheet/ccc?key={}&usp=sharing&output=csv&id=KEY&gid={}", sheetHost,
                       PercentEncode(sheetId), PercentEncode(gridId));
}

void MoregameSheet::Load(Object& owner, std::function<void(const MoregameInfors&)> onLoaded) const {
    Http::Get(ExportAddress(), owner, [onLoaded = std::move(onLoaded)](const HttpAnswer& answer) {
        Log::Debug("{}", answer.body);
        onLoaded(answer.IsSuccess() ? Parse(answer.body) : MoregameInfors{});
    });
}

}  // namespace korvel
