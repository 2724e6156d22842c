#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/Service.h"

namespace korvel {

/// The folder that holds what the player has done. Files are given by their path in it. Beside a
/// file may lie its previous content, "<file>.bak", and what could not be read, "<file>.damaged-N".
class DataFolder : public Service<DataFolder> {
public:
    enum class Access { Ordinary, OwnerOnly };
    /// Takes a file's bytes and says whether they made sense.
    using Reader = std::function<bool(const std::string& bytes)>;

    DataFolder(std::string folder, bool syncWrites)
        : folder(std::move(folder)), syncWrites(syncWrites) {}

    static std::string PathOf(std::string_view file);
    static bool Has(std::string_view file);

    /// Where and how a file is to be written, settled on the main thread so that the writing
    /// itself may happen on another.
    struct Target {
        std::string path;
        Access access = Access::Ordinary;
        bool sync = true;
        /// The file could not be read or set aside, and so must not be replaced.
        bool refused = false;
    };

    /// Replaces the file whole or not at all, making folders as needed. A failure is logged.
    static bool Write(std::string_view file, std::string_view bytes,
                      Access access = Access::Ordinary);

    struct Outcome {
        std::error_code error;
        /// Why the previous content could not be kept, which loses nothing that is on disk now.
        std::error_code copyError;
    };

    static Target TargetOf(std::string_view file, Access access = Access::Ordinary);
    /// Does what Write does, but touches nothing but the disk, so that any thread may call it. Its
    /// outcome is for the main thread to hand to Report.
    static Outcome WriteTo(const Target& target, std::string_view bytes);
    /// Logs what went wrong, and keeps a failure for TakeWriteFailure.
    static void Report(const Target& target, const Outcome& outcome);

    /// Gives the file to the reader. One that makes no sense is set aside, and its previous copy
    /// takes its place and is tried in turn. False when there was nothing that made sense.
    static bool Read(std::string_view file, const Reader& reader);

    /// Removes the file, if there is one, and its previous copy.
    static void Remove(std::string_view file);

    /// Why the last write that failed since the last call failed, if one did.
    static std::optional<std::error_code> TakeWriteFailure();

private:
    bool ReadOrSetAside(const std::string& path, const Reader& reader);

    std::string folder;
    bool syncWrites;
    /// Unreadable files that could not be moved, and so must not be replaced.
    std::set<std::string> stuck;
    std::optional<std::error_code> writeFailure;
};

}  // namespace korvel
