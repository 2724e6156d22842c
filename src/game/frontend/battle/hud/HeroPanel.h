#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

class Image;
class Text;

/// A hero's portrait, name and health. What a hit took stays on the bar for a moment, paler.
class HeroPanel : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void ShowHero(const Picture& icon, std::string_view name);
    void ShowHealth(float hp, float maxHp);

private:
    Ref<Image> imgHero;
    Ref<Text> txtHero;
    Ref<Image> imgHp;
    Ref<Image> imgLoss;

    Tween lossDrain;
};

}  // namespace korvel
