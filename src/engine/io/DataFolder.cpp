/*
 * Saves and loads files under one folder, keeping the previous content beside each. A save goes to
 * "<path>.tmp", the present file gets its .bak copy, and a rename puts the new content in place.
 * Write does this in one go; TargetOf, WriteTo and Report are the same steps apart, of which only
 * WriteTo leaves the shared Current() state alone. Read moves a file that its reader rejects out
 * of the way and falls back to the copy. A path that could not be moved lands in stuck, and
 * TargetOf then marks it refused.
 */
#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/io/Files.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool IsThere(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::string PreviousCopyOf(const std::string& path) {
    return path + ".bak";
}

std::error_code WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A signal may interrupt a write before it has moved anything (EINTR), and a write may
        // take only part of the bytes; both go round again with what is left.
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

/// Anything left at the path is removed first, so that the file is sure to get this mode.
std::error_code WriteNewFile(const std::string& path, std::string_view bytes, mode_t mode,
                             bool sync) {
    unlink(path.c_str());
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return LastError();
    std::error_code error = WriteAll(descriptor, bytes);
    if (!error && sync && fsync(descriptor) != 0) error = LastError();
    // close comes first in the condition so that the descriptor is released after a failure too,
    // while the earlier error is the one returned.
    if (close(descriptor) != 0 && !error) error = LastError();
    return error;
}

/// A second link keeps the old content without there being a moment at which the file is absent.
std::error_code KeepPreviousCopy(const std::string& path) {
    if (!IsThere(path)) return {};
    const std::string previous = PreviousCopyOf(path);
    std::error_code error;
    fs::remove(previous, error);
    fs::create_hard_link(path, previous, error);
    if (error) fs::copy_file(path, previous, error);
    return error;
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

DataFolder::Outcome Replace(const std::string& path, std::string_view bytes, mode_t mode,
                            bool sync) {
    const fs::path folder = fs::path(path).parent_path();
    const std::string temporary = path + ".tmp";
    std::error_code error;
    std::error_code copyError;
    fs::create_directories(folder, error);
    if (!error) error = WriteNewFile(temporary, bytes, mode, sync);
    if (!error) {
        // This waits until the new content is fully written, so a failed write leaves the file and
        // its older copy as they were. A failed copy does not stop the save.
        copyError = KeepPreviousCopy(path);
        fs::rename(temporary, path, error);
    }
    if (error) {
        unlink(temporary.c_str());
    } else if (sync) {
        // The rename is a change to the folder, so the folder needs its own fsync for it to
        // outlast a power cut.
        SyncFolder(folder);
    }
    return {.error = error, .copyError = copyError};
}

std::string FreeNameBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        // A rename would replace an existing file, so a free number is sought: with damaged-1
        // present, the answer ends in damaged-2.
        std::string name = fmt::format("{}.damaged-{}", path, number);
        if (!IsThere(name)) return name;
    }
}

}  // namespace

std::string DataFolder::PathOf(std::string_view file) {
    // Joining an absolute path would discard the folder, so relative_path drops the leading slash:
    // "/a/b" leads to "<folder>/a/b".
    return fs::path(Current().folder) / fs::path(file).relative_path();
}

bool DataFolder::Has(std::string_view file) {
    return IsThere(PathOf(file));
}

bool DataFolder::Write(std::string_view file, std::string_view bytes, Access access) {
    const Target target = TargetOf(file, access);
    const Outcome outcome = WriteTo(target, bytes);
    Report(target, outcome);
    return !outcome.error;
}

DataFolder::Target DataFolder::TargetOf(std::string_view file, Access access) {
    std::string path = PathOf(file);
    const bool refused = Current().stuck.contains(path);
    return {.path = std::move(path),
            .access = access,
            .sync = Current().syncWrites,
            .refused = refused};
}

DataFolder::Outcome DataFolder::WriteTo(const Target& target, std::string_view bytes) {
    if (target.refused) return {.error = std::make_error_code(std::errc::file_exists)};
    const mode_t mode = target.access == Access::OwnerOnly ? 0600 : 0666;
    return Replace(target.path, bytes, mode, target.sync);
}

void DataFolder::Report(const Target& target, const Outcome& outcome) {
    if (outcome.copyError)
        Log::Warning("Cannot keep a copy of {}: {}", target.path, outcome.copyError.message());
    if (!outcome.error) return;
    Log::Warning("Cannot save {}: {}", target.path, outcome.error.message());
    Current().writeFailure = outcome.error;
}

std::optional<std::error_code> DataFolder::TakeWriteFailure() {
    return std::exchange(Current().writeFailure, std::nullopt);
}

bool DataFolder::Read(std::string_view file, const Reader& reader) {
    const std::string path = PathOf(file);
    if (!IsThere(path)) return false;
    if (Current().ReadOrSetAside(path, reader)) return true;

    const std::string previous = PreviousCopyOf(path);
    if (!IsThere(previous) || !Current().ReadOrSetAside(previous, reader)) return false;
    Log::Warning("Using the previous copy of {}", path);
    std::error_code error;
    // The path is still taken if the bad file could not be moved; the copy then stays where it is.
    if (!IsThere(path)) fs::rename(previous, path, error);
    if (error) Log::Warning("Cannot restore {}: {}", path, error.message());
    return true;
}

void DataFolder::Remove(std::string_view file) {
    // The copy goes first. Left behind alone, it would survive the next Write, which makes a copy
    // only of an existing file, and Read could later fall back to it.
    for (const std::string& path : {PreviousCopyOf(PathOf(file)), PathOf(file)}) {
        std::error_code error;
        fs::remove(path, error);
        if (error) Log::Warning("Cannot remove {}: {}", path, error.message());
    }
}

bool DataFolder::ReadOrSetAside(const std::string& path, const Reader& reader) {
    const std::optional<std::string> bytes = ReadFile(path);
    // The reader may run again on the previous copy, so it should change nothing before it
    // accepts.
    if (bytes && reader(*bytes)) return true;

    const std::string aside = FreeNameBeside(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        stuck.insert(path);
        Log::Warning("Cannot read {} or set it aside: {}", path, error.message());
    } else {
        Log::Warning("Cannot read {}; it is kept as {}", path, aside);
    }
    return false;
}

}  // namespace korvel
