#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace korvel {

/// The back key in the menu: it closes the top popup, or else toggles the quit dialog.
class QuitGame : public Component {
public:
    /// Makes the back key do nothing. It is a flag, not a count, and it outlasts the scene.
    static inline RunLocal<bool> isLock;

    void Fields(FieldVisitor& field) override { field("go", go); }
    void Operations(OperationVisitor& operation) override;

private:
    void Update() override;

    void OnClickYes();
    void OnClickNo();

    /// The quit dialog, which is never on the stack.
    Ref<Node> go;
};

}  // namespace korvel
