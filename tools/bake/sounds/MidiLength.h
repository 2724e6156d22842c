#pragma once

#include <string_view>

namespace korvel::bake {

/// The seconds from the start of a MIDI file that abc2midi wrote to the end of its last bar. Throws
/// on a file that it cannot read.
double MidiLength(std::string_view midi);

}  // namespace korvel::bake
