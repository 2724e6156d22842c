#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace korvel {

/// A tutorial that shows one hint at a time and turns to the next at a tap. It keeps its place
/// while it is hidden.
class HintPages : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

protected:
    void Start() override { Begin(); }
    /// After the tap on the last hint.
    virtual void Finish() = 0;

    /// Shows the first hint. Until then taps are ignored.
    void Begin();

private:
    void OnClickIntro();
    void ShowHint();

    std::vector<Ref<Node>> hints;
    /// How long a tap makes it deaf to the next.
    float lockSeconds = 1;
    bool playsClick = true;
    int indexClick = 0;
    bool canClick = false;
};

}  // namespace korvel
