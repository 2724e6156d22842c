/*
 * Loads the shop's packages, and registers a content rule that reads the same table.
 */
#include "game/core/items/IAPPackageData.h"

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"

namespace korvel {
namespace {

const ContentRule packagesRead([] { IAPPackageData::Load(); });

}  // namespace

IAPPackageData IAPPackageData::Load() {
    return LoadTable<IAPPackageData>("Data/packages");
}

}  // namespace korvel
