#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace korvel {

/// The local backup file that the developers' tester writes.
struct MyDataBackup {
    void Fields(FieldVisitor& field) { field("data", data); }

    /// A packed cloud backup.
    std::string data;
};

/// The developers' backup tester: the whole progress into one local file, and back.
class TestBackUpData : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    static constexpr std::string_view fileName = "MyDataBackUp.json";

    /// False if the file could not be written.
    static bool Save();
    /// Writes the file's progress over the player's. A missing or damaged file changes nothing
    /// and gives false.
    static bool Load();

private:
    void Start() override;

    Ref<Button> btnSave;
    Ref<Button> btnLoad;
};

}  // namespace korvel
