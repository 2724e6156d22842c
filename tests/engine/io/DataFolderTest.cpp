/*
 * Checks that stored files survive failed writes, damage and leftovers. A write keeps the content
 * before it as a ".bak" copy, and a read falls back on that copy when its callback turns the main
 * file down. The fixture points the data folder at a temporary folder, so the tests can look at
 * the files directly or spoil them.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/io/TemporaryFolder.h"
#include "support/DataFiles.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

/// Makes writing fail part of the way through, as a full disk does.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process. While it is ignored, a write beyond the limit fails
    // with an error that the caller can report.
    explicit FileSizeLimit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. With the hard limit left as it was, the destructor may
        // raise the soft one again without privileges.
        const rlimit limited{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

class DataFolderTest : public testing::Test {
protected:
    /// The content that was accepted, which is any that starts with "good".
    static std::string ReadGood() {
        std::string accepted;
        // Returning false turns a copy down and lets the read go on to the next one. If none is
        // accepted, the result stays empty.
        DataFolder::Read("save", [&](const std::string& bytes) {
            if (bytes.starts_with("good")) accepted = bytes;
            return !accepted.empty();
        });
        return accepted;
    }

    // Declared before data, which needs its path when it is built and is destroyed first.
    TemporaryFolder folder;
    DataFolder data{folder.Path(), true};
};

TEST_F(DataFolderTest, AFailedWriteIsReportedAndLeavesBothCopiesWhole) {
    ASSERT_TRUE(DataFolder::Write("save", "first"));
    ASSERT_TRUE(DataFolder::Write("save", "second"));
    constexpr size_t room = 1 << 20;
    EXPECT_EQ(DataFolder::TakeWriteFailure(), std::nullopt);
    {
        // The limit covers this block only, so that the checks below run under the old one.
        const FileSizeLimit limit(room);
        EXPECT_FALSE(DataFolder::Write("save", std::string(2 * room, 'x')));
    }
    EXPECT_EQ(DataFolder::TakeWriteFailure(), std::make_error_code(std::errc::file_too_large));
    // Taking the failure clears it, so it is reported once.
    EXPECT_EQ(DataFolder::TakeWriteFailure(), std::nullopt);
    EXPECT_EQ(DataFile("save"), "second");
    EXPECT_EQ(DataFile("save.bak"), "first");
    EXPECT_FALSE(DataFolder::Has("save.tmp"));
}

TEST_F(DataFolderTest, EveryDamagedFileIsKeptAndThePreviousCopyTakesItsPlace) {
    DataFolder::Write("save", "good 1");
    DataFolder::Write("save", "good 2");
    PutDataFile("save", "torn");
    // After two writes "good 2" is in the file and "good 1" in the backup. The torn text replaced
    // "good 2", so "good 1" is what is left, and it becomes the main file again.
    EXPECT_EQ(ReadGood(), "good 1");
    EXPECT_EQ(DataFile("save"), "good 1");

    PutDataFile("save", "torn again");
    PutDataFile("save.bak", "torn too");
    EXPECT_EQ(ReadGood(), "");
    // Two more writes replace both the file and its backup, yet the damaged copies must outlast
    // them.
    DataFolder::Write("save", "good 3");
    DataFolder::Write("save", "good 4");
    EXPECT_EQ(DataFile("save.damaged-1"), "torn");
    EXPECT_EQ(DataFile("save.damaged-2"), "torn again");
    EXPECT_EQ(DataFile("save.bak.damaged-1"), "torn too");
}

TEST_F(DataFolderTest, AnOwnerOnlyFileStaysSoWhateverWasLeftBehind) {
    // A leftover temporary file must not pass its own permissions on to the key.
    PutDataFile("key.tmp", "from a crash");
    DataFolder::Write("key", "one", DataFolder::Access::OwnerOnly);
    DataFolder::Write("key", "two", DataFolder::Access::OwnerOnly);
    for (const char* file : {"key", "key.bak"}) {
        EXPECT_EQ(fs::status(DataFolder::PathOf(file)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }

    DataFolder::Remove("key");
    // Removing the file takes its backup along, and nothing of the leftover remains either.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace korvel
