#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Group;
class Text;

/// Tells the player, over any scene, that the game cannot save and why. What was saved before is
/// untouched, and the next save that works takes in everything since.
class SaveWarning : public Component {
public:
    static inline Ref<SaveWarning> Ins;

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;
    void Update() override;

    Ref<Group> group;
    Ref<Text> label;
    double hideAt = 0;
};

}  // namespace korvel
