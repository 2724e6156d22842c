#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

/// Opens, for the developers, the screens of the present scene that no button of the game opens.
class HiddenScreens : public Component {
public:
    void Fields(FieldVisitor& field) override { field("screens", screens); }
    void Operations(OperationVisitor& operation) override;

    /// Shows the screen with that place in the list: the scene's own, or else a new one over the
    /// panels.
    void Open(int index);

private:
    std::vector<Template> screens;
};

}  // namespace korvel
