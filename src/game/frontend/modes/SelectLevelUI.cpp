#include "engine/scene/SceneCall.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// A popup that brings the mode chooser back, however it is closed.
class SelectLevelUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override {
        PopupBase::Fields(field);
        field("modeUI", modeUI);
    }

    void Operations(OperationVisitor& operation) override {
        operation("Onclose", [this] {
            SoundManager::PlayClip(TypeClip::click);
            Hide();
        });
    }

private:
    void OnDisable() override {
        PopupBase::OnDisable();
        if (modeUI) modeUI->SetActive(true);
    }

    Ref<Node> modeUI;
};

REGISTER_COMPONENT(SelectLevelUI);

}  // namespace korvel
