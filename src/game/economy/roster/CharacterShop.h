#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/core/heroes/HeroType.h"

namespace korvel {

class Button;
class Image;
class StatTable;
class Text;
struct HeroInfo;

/// The shop's hero tab: the five heroes on a turntable, the one in front with its stats, prices
/// and skills. A hero is bought, then selected for the next battles.
class CharacterShop : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void OnClickHero(int indexHero, bool isSound);
    HeroType Shown() const { return static_cast<HeroType>(currentChar + 1); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void IOnClickHero(int indexHero, bool isSound);
    HeroInfo& ShownHero() const;
    void LoadDataBuy();
    void ButtonSelect();
    void OnClickBuy(bool withGems);
    void OnClickEquip();
    void GetDes(int index);
    void PlaceStands(float turn);

    Ref<Text> txtNameHero;
    Ref<StatTable> stats;
    Ref<Text> txtCoin;
    Ref<Text> txtGem;
    Ref<Text> txtLevel;
    Ref<Node> infoLock;
    Ref<Button> btnBuy;
    Ref<Button> btnBuyGem;
    Ref<Button> btnEquip;
    Ref<Text> txtEquip;
    std::vector<Ref<Image>> padButtonSkill;
    /// The stands of the turntable; stand k holds hero k + 1.
    std::vector<Ref<Button>> characterShopInfo;
    /// The heroes again, small, beside the item lists; the shown one is marked.
    std::vector<Ref<Button>> heroStrip;
    Ref<Node> skillInfo;
    Ref<Text> txtSkillInfo;
    Ref<Node> circle;
    Ref<Image> imgAtk;

    int currentChar = 0;
    int oldIndexSkill = -1;
    float angle = 72;
    float timeRotate = 1;
    /// Of the turntable, in degrees; the stand at 0 is in front.
    float turned = 0;
    Tween turning;
};

}  // namespace korvel
