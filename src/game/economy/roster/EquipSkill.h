#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace korvel {

class Button;
class Image;
class ItemCell;
class Text;
struct HeroInfo;

/// The hero screen's skill tab: the selected hero's skills, and a level more of the chosen one for
/// coins.
class EquipSkill : public Component {
public:
    /// A level that the table prices at nothing costs this.
    static constexpr int fallbackPrice = 500;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void OnClickSkill(int index, bool sound);
    void OnClickUpgade();
    /// Switches to the selected hero.
    void LoadData(bool sound);

private:
    void OnEnable() override;
    HeroInfo& Hero() const;

    std::vector<Ref<Button>> gridSkill;
    Ref<Image> imgSkill;
    Ref<Text> txtNameSkill;
    Ref<Text> txtDescript;
    Ref<Text> txtCooldown;
    Ref<Text> txtLevel;
    Ref<Button> btnUpgrade;
    Ref<Text> txtLevelSkill;
    Ref<Text> txtCoin;
    Ref<Node> txtMax;

    int cost = 0;
    int currentSkill = 0;
};

}  // namespace korvel
