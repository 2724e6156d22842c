#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/NamedEnum.h"

namespace korvel {

NAMED_ENUM(TypeIAPPackage, coin, gem, item, bosster, doubleCoin, doubleExp);

struct IAPPackageItemInfo {
    void Fields(FieldVisitor& field) {
        field("typeDailyGift", typeDailyGift);
        field("value", value);
        field("id", id);
    }

    TypeIAPPackage typeDailyGift = TypeIAPPackage::coin;
    int value = 0;
    /// Of a booster.
    int id = 0;
};

/// A package that can be bought once.
struct IAPPackageDataInfo {
    void Fields(FieldVisitor& field) {
        field("namePack", namePack);
        field("packageInfos", packageInfos);
    }

    /// The preference that is 1 once it is bought.
    std::string BoughtKey() const { return namePack + "buy"; }

    std::string namePack;
    std::vector<IAPPackageItemInfo> packageInfos;
};

/// The shop's packages. A cloud backup goes by their position, so add new ones at the end.
struct IAPPackageData {
    static IAPPackageData Load();

    void Fields(FieldVisitor& field) { field("packageDataInfos", packageDataInfos); }

    std::vector<IAPPackageDataInfo> packageDataInfos;
};

}  // namespace korvel
