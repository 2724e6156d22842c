#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace korvel {

/// Something of the platform's that covers the whole game, as on a phone. While it is up game time
/// stands still, whatever its scale, and the back key is dead.
class SystemSheet : public Component {
public:
    void Operations(OperationVisitor& operation) override;

    bool IsOpen() const { return node().IsActiveSelf(); }
    /// Answers once, after it has closed: whether it was accepted.
    void Open(Callback<bool> onClosed);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Close(bool accepted);

private:
    Callback<bool> answer;
};

}  // namespace korvel
