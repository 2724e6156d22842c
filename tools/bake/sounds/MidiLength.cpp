#include "bake/sounds/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace korvel::bake {
namespace {

constexpr int metaEvent = 0xff;
constexpr int tempoChange = 0x51;
constexpr int firstSystemEvent = 0xf0;
constexpr int programChange = 0xc0;
constexpr int pitchBend = 0xe0;

/// Throws when it is asked for more than is left.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    std::string_view Take(size_t count) {
        const std::string_view taken = bytes.substr(0, count);
        bytes = bytes.substr(count);
        return taken;
    }

    int Number(size_t length) {
        int number = 0;
        for (const char byte : Take(length)) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    }

    int VariableNumber() {
        int number = 0;
        for (int byte = 0x80; byte & 0x80;) {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        }
        return number;
    }

    ByteReader Chunk() {
        Take(4);
        return ByteReader(Take(Number(4)));
    }

private:
    std::string_view bytes;
};

/// Microseconds per quarter note, from each tick on.
using Tempos = std::map<int, int>;

/// Returns the tick at which the track ends.
int ReadTrack(ByteReader track, Tempos& tempos) {
    int tick = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const int status = track.Number(1);
        if (status < firstSystemEvent) {
            track.Take(status >= programChange && status < pitchBend ? 1 : 2);
        } else if (status == metaEvent && track.Number(1) == tempoChange) {
            tempos[tick] = track.Number(track.VariableNumber());
        } else {
            track.Take(track.VariableNumber());
        }
    }
    return tick;
}

}  // namespace

double MidiLength(std::string_view midi) {
    ByteReader file(midi);
    ByteReader header = file.Chunk();
    header.Take(4);
    const int ticksPerQuarter = header.Number(2);
    // Fewer would leave no sixteenth to round the end to.
    if (ticksPerQuarter < 4) throw std::runtime_error("a MIDI file with too few ticks to a beat");

    Tempos tempos{{0, 500'000}};
    int end = ReadTrack(file.Chunk(), tempos);
    // The first of several tracks holds only the tempos, and may run on past the music.
    if (!file.AtEnd()) end = 0;
    while (!file.AtEnd()) end = std::max(end, ReadTrack(file.Chunk(), tempos));

    // abc2midi ends a track a few ticks off the bar line.
    const int sixteenth = ticksPerQuarter / 4;
    end = (end + sixteenth / 2) / sixteenth * sixteenth;

    double seconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const int start = std::min(tempo->first, end);
        seconds += (end - start) * (tempo->second / 1e6) / ticksPerQuarter;
        end = start;
    }
    return seconds;
}

}  // namespace korvel::bake
