/*
 * Writes each event as one line, opening the log anew every time.
 */
#include "platform/local/LocalAnalytics.h"

#include <fstream>

#include "engine/io/DataFolder.h"

namespace korvel {

void LocalAnalytics::Record(std::string_view event, std::string_view parameter,
                            std::string_view value) {
    // `exchange` returns the old value, so the first event empties the file and later ones append.
    std::ofstream log(DataFolder::PathOf(file),
                      std::exchange(begun, true) ? std::ios::app : std::ios::trunc);
    log << event;
    if (!parameter.empty()) log << ' ' << parameter << '=' << value;
    log << '\n';
}

REGISTER_COMPONENT(LocalAnalytics);

}  // namespace korvel
