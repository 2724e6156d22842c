#include "engine/scene/Component.h"
#include "game/menu/popups/QuitGame.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

/// The overlay under which the player waits for the server. The back key is dead while it shows.
class LoadingServer : public Component {
    void OnEnable() override { *QuitGame::isLock = true; }
    void OnDisable() override { *QuitGame::isLock = false; }
};

/// Shows that overlay whenever the server's client asks for it.
class UIServer : public Component {
public:
    void Fields(FieldVisitor& field) override { field("loading", loading); }

private:
    void Start() override {
        ServerManager::Instance->loading.Connect(*this,
                                                 [this](bool shown) { loading->SetActive(shown); });
    }

    Ref<Node> loading;
};

REGISTER_COMPONENT(LoadingServer);
REGISTER_COMPONENT(UIServer);

}  // namespace korvel
