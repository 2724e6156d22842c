#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Text;

/// Counts the hits of a combo on a panel, which slides away when they stop coming.
class ComboCounter : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void AddHit();

    int countComboHit = 0;
    /// The best combo of the scene; a restart keeps it.
    int totalComboHit = 0;

private:
    void CheckNextCombo();

    Ref<Text> txtComboHit;
    float shownX = 514;
    float hiddenX = 783;
};

}  // namespace korvel
