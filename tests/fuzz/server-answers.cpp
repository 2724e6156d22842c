// The body of an answer from the game's server, read as each request reads it, and the times in it.

#include "engine/io/Json.h"
#include "game/online/client/SeasonClock.h"
#include "game/online/protocol/Records.h"
#include "game/online/protocol/ServerTime.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

namespace {

void Times(const std::string& start, const std::string& end, const std::string& now) {
    ServerTime::Parse(start);
    SeasonClock clock;
    if (clock.SetTimes(start, end, now)) clock.CooldownTime();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    const std::string_view body = fuzz::TextOf(data, size);
    if (const auto answer = FromJson<Envelope<DataResults>>(body); answer && answer->data) {
        Times(answer->data->timeStart, answer->data->timeEnd, answer->data->timeNow);
        ServerTime::Parse(answer->data->timestamp);
    }
    FromJson<Envelope<std::string>>(body);
    FromJson<Envelope<std::vector<ServerMessage>>>(body);
    FromJson<Envelope<LeaderboardArenaInfo>>(body);
    if (const auto seasons = FromJson<Envelope<std::vector<SeasonInfo>>>(body);
        seasons && seasons->data) {
        for (const SeasonInfo& season : *seasons->data)
            Times(season.start_time, season.end_time, season.start_time);
    }
    return 0;
}
