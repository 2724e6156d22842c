#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/items/IAPPackageData.h"

namespace korvel {

class Button;
class ItemCell;
class Text;

/// A package of the table `Data/packages`, which can be bought once: its goods as cells and as
/// lines, and its buy button.
class IAPPackages : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(const IAPPackageDataInfo& info);
    /// The purchase has completed.
    void CallbackBuy();

private:
    void OnCreate() override;
    void CheckBuy();

    Ref<Text> txtNamePack;
    std::vector<Ref<ItemCell>> imgItems;
    std::vector<Ref<Text>> lines;
    Ref<Button> btnBuy;
    IAPPackageDataInfo dataInfo;
};

/// The packages, a view for each entry of the table in order.
class IAPPackageUI : public Component {
public:
    void Fields(FieldVisitor& field) override { field("views", views); }

private:
    void OnCreate() override;

    std::vector<Ref<IAPPackages>> views;
};

}  // namespace korvel
