/*
 * Drops mentions without a kind or name, makes file names full in the caller's own string, heard
 * or not, then tells the listeners of noted.
 */
#include "engine/io/Mention.h"

namespace korvel {

void Mention::Note(Names names, std::string& name, const Place& place, std::string_view field,
                   Node* owner) {
    if (names == Names::Nothing || name.empty()) return;
    const bool isFile = names == Names::Picture || names == Names::Tree || names == Names::Figure ||
                        names == Names::Sound;
    if (isFile) name = ResolveName(name, place.file);
    if (noted.IsHeard()) noted.Emit({names, name, place, std::string(field), owner});
}

}  // namespace korvel
