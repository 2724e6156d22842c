// The values that the publisher sets from afar: the ads' settings, the list of other games and
// the list of gift codes. The game fetches them once a run, at its start, and sets up its ads and
// its list of other games from them, and reads the gift codes when a player types one.

#include "app/Game.h"
#include "engine/base/Environment.h"
#include "engine/io/Json.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/io/http/Http.h"
#include "game/core/publisher/API.h"
#include "game/core/toolbox/Texts.h"
#include "game/online/publisher/MoregameManager.h"
#include "game/online/rewards/GiftCodeInfor.h"
#include "platform/local/LocalRemoteConfig.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::AbortOnLoggedError();
    static TemporaryFolder folder;
    if (size == 0) return 0;
    const std::string text(fuzz::TextOf(data + 1, size - 1));
    {
        // Offline but for the fetch, so that no address in a value is ever asked for.
        SimulatedEnvironment environment;
        Game game({.engine = {.resourceFolder = fuzz::ResourceFolder(),
                              .dataFolder = folder.Path(),
                              .seed = 1,
                              .syncWrites = false}});
        auto& remote = dynamic_cast<LocalRemoteConfig&>(RemoteConfig::Current());
        const std::string keys[] = {"korvel_apiInfor_android", MoregameManager::GetKey(),
                                    "GiftCode_Korvel_1"};
        remote.published[keys[data[0] % std::size(keys)]] = text;
        for (int frame = 0; frame < 90 && !API::IsRemoteFetchCompleted(); ++frame) {
            environment.localSeconds += 1.0 / 30;
            Http::WaitForTransfers();
            game.Step(1.0 / 30);
        }
        environment.reachable = false;
        for (int frame = 0; frame < 30; ++frame) {
            environment.localSeconds += 1.0 / 30;
            Http::WaitForTransfers();
            game.Step(1.0 / 30);
        }
        FromJson<GiftCodeInfors>(API::RemoteValue("GiftCode_Korvel_1"));
    }
    Extension::ConvertStringToInt(text);
    return 0;
}
