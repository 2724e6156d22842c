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
    const Template& screen = screens[index];
    const std::string name = screen.name.substr(screen.name.rfind('/') + 1);
    Node* shown = Scene::Root().Find(name);
    if (!shown) {
        // Among the menu's screens, where the menu runs, so that it lies under its toasts.
        CanvasMenu* menu = Scene::Find<CanvasMenu>();
        shown = &Scene::Instantiate(screen, menu ? &menu->node() : &node());
    }
    shown->SetActive(true);
}

REGISTER_COMPONENT(HiddenScreens);

}  // namespace korvel
