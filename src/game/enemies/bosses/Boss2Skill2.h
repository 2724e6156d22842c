#pragma once

#include "game/enemies/attacks/ClipChain.h"

namespace korvel {

/// One of the warlord's three curses on the ground.
class Boss2Skill2 : public ClipChain {
public:
    void Fields(FieldVisitor& field) override {
        ClipChain::Fields(field);
        field("ani1", ani1, Names::Clip);
    }

    void Show() { PlayInTurn({ani1}); }

private:
    std::string ani1;
};

}  // namespace korvel
