/*
 * Creates the data folder if needed and holds an exclusive flock on a file in it for as long as
 * this object lives; a failure is kept as text in `problem`.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace korvel {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        file = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    // `file` is still -1 when making the folder, the access check or the open failed. The first of
    // these reports through `error`, the other two through errno.
    if (file < 0) {
        problem = fmt::format("cannot write to the data folder {}: {}", folder,
                              error ? error.message() : std::strerror(errno));
    } else if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        problem = fmt::format("another copy of the game is using the data folder {}", folder);
    }
}

DataFolderLock::~DataFolderLock() {
    if (file >= 0) close(file);
}

}  // namespace korvel
