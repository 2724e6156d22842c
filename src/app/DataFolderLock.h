#pragma once

#include <string>

namespace korvel {

/// Makes the data folder and keeps any other copy of the game out of it. The system lets go of the
/// lock when the program ends, however it ends.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Why the folder cannot be used; empty if it can.
    const std::string& Problem() const { return problem; }

private:
    int file = -1;
    std::string problem;
};

}  // namespace korvel
