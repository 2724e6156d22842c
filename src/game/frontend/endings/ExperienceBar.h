#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Image;
class PlayerControl;
class Text;

/// The victory screen's hero level, and the bar that fills with what the battle has earned.
class ExperienceBar : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Shows where the hero stands, before its gain is saved.
    void Show(PlayerControl& shown);
    /// Sets where `Play` takes the bar. A full one means a new level.
    void UpdateExp(float exp, float nextExp);
    void Play();

private:
    void OnDisable() override;

    void ShowLevel();
    void ShowFill(float fill);
    void ShowLevelUp();

    Ref<Image> sliderExp;
    Ref<Text> txtExp;
    Ref<Text> txtPercent;
    /// Floats up and hides by itself.
    Ref<Node> txtLevelUp;

    Ref<PlayerControl> hero;
    float target = 0;
};

}  // namespace korvel
