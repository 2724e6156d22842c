#include "engine/scene/Component.h"
#include "game/core/sound/SoundManager.h"
#include "game/devtools/BattleShortcut.h"

namespace korvel {

/// Goes straight on from the boot scene into the first level.
class FirstBattle : public Component {
private:
    void Start() override {
        // A battle's music only ever follows another piece.
        SoundManager::PlayMusic(TypeClip::musicMenu);
        LoadBattle({});
    }
};

REGISTER_COMPONENT(FirstBattle);

}  // namespace korvel
