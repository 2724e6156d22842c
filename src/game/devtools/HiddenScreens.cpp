#include "game/devtools/HiddenScreens.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

void HiddenScreens::Operations(OperationVisitor& operation) {
    operation("Open", [this](int index) { Open(index); });
}

void HiddenScreens::Open(int index) {
    if (index < 0 || index >= std::ssize(screens)) return;
    // They are the menu's screens, and lean on it; in a battle they stay shut.
    CanvasMenu* menu = Scene::Find<CanvasMenu>();
    if (!menu) return;
    const Template& screen = screens[index];
    const std::string name = screen.name.substr(screen.name.rfind('/') + 1);
    Node* shown = Scene::Root().Find(name);
    // Among the menu's screens, so that it lies under its toasts.
    if (!shown) shown = &Scene::Instantiate(screen, &menu->node());
    shown->SetActive(true);
}

REGISTER_COMPONENT(HiddenScreens);

}  // namespace korvel
