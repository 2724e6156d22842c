#pragma once

#include <string>
#include <vector>

namespace korvel {

class Playtest;

/// Plays a figure's clips and saves a row of frames for each, with events and hit boxes. `names`
/// picks clips, and perhaps a skin. Rows that do not fit go on to "FILE-2.png" and so forth.
/// Returns the files written, and throws a `Failure` for an unknown name.
std::vector<std::string> SaveFigureSheet(Playtest& test, const std::string& figureOrTree,
                                         const std::string& file,
                                         const std::vector<std::string>& names);

}  // namespace korvel
