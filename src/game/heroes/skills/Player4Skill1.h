#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace korvel {

class AnimatedFigure;

/// A summoned creature that strikes once, roaring at each event of its clip, and is gone.
class Player4Skill1 : public Component {
public:
    void Fields(FieldVisitor& field) override { field("nameAni", nameAni, Names::Clip); }

    /// In the skin of its summoner's weapon, if it has one of that name.
    void Show(std::string_view skin);

private:
    void OnCreate() override;

    Ref<AnimatedFigure> ani;
    std::string nameAni;
};

}  // namespace korvel
