#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace korvel {

/// An authoring tool that creates and deletes the currency and campaign saves, and turns them into
/// the shipped defaults.
class DataMapControl : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    // Neither replaces a file that is there.
    void CreateDataCoin();
    void CreateDataMap();

    /// Opens every stage and level of the saved campaign.
    void OpenFullMap();
    void CopyToResource(const std::string& nameFile);

private:
    int numOfLevel = 7;
    int numOfMap = 4;
    int coinStart = 1000;
    /// Where the default saves are kept in the project.
    std::string defaultsFolder = "assets/Data";
};

}  // namespace korvel
