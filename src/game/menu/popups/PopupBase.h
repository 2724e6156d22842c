#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// A screen or dialog of the menu. While its node is active it is on the back key's stack, and it
/// opens in front of its siblings. Whoever overrides `Fields`, `OnEnable` or `OnDisable` calls
/// these too.
class PopupBase : public Component {
public:
    void Fields(FieldVisitor& field) override { field("content", content); }

    /// One that is open already comes to the front.
    void Show();
    void Hide() { node().SetActive(false); }
    bool IsShown() const { return node().IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    static constexpr float scaleInSeconds = 0.3f;

    /// The panel that scales in, if any does.
    Ref<Node> content;

private:
    void ComeToFront();
};

}  // namespace korvel
