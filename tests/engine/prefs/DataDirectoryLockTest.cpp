// One lock per data directory, whoever asks.
#include <gtest/gtest.h>

#include "engine/prefs/DataDirectoryLock.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::DataDirectoryLock;
using Result = DataDirectoryLock::Result;

TEST(DataDirectoryLockTest, OneHolderAtATimeAndFreeOnceReleased) {
    testsupport::TempFolder folder("vellora-lock");
    // Neither "new" nor "data" exists yet, so Acquire has to create both levels.
    const fs::path data = folder.Path() / "new" / "data";
    DataDirectoryLock first, second, other;
    std::string why;
    ASSERT_EQ(first.Acquire(data, why), Result::Held) << why;
    EXPECT_TRUE(fs::exists(data / DataDirectoryLock::kFileName)) << "the folder is made as it is locked";
    // Both locks live in one process, so the refusal holds between objects and not just between
    // processes.
    EXPECT_EQ(second.Acquire(data, why), Result::HeldByAnother);
    EXPECT_EQ(other.Acquire(folder.Path() / "other", why), Result::Held) << why;
    first.Release();
    EXPECT_EQ(second.Acquire(data, why), Result::Held) << why;
}

TEST(DataDirectoryLockTest, AReadOnlyFolderIsLockedThroughTheLockFileAlreadyThere) {
    testsupport::TempFolder folder("vellora-lock");
    const fs::path played = folder.Path() / "played", fresh = folder.Path() / "fresh";
    {
        // The inner scope destroys this lock before the child starts. That frees the folder but
        // leaves the lock file behind, which is what the child relies on.
        DataDirectoryLock earlier;
        std::string why;
        ASSERT_EQ(earlier.Acquire(played, why), Result::Held) << why;
    }
    fs::create_directories(fresh);
    // Read and execute allow listing and entering a folder but not creating files in it.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(played, readOnly);
    fs::permissions(fresh, readOnly);
    // Runs in a child that gives up its privileges, because root ignores permission bits and the
    // test process must keep its own rights.
    const auto child = testsupport::RunInChild(testsupport::DropPrivileges, [&] {
        DataDirectoryLock lock, second, none;
        std::string why;
        const bool held = lock.Acquire(played, why) == Result::Held;
        const bool refused = second.Acquire(played, why) == Result::HeldByAnother;
        const bool noneWithoutAFile = none.Acquire(fresh, why) == Result::NotAvailable;
        // Each bool turns into "1" or "0", so one string carries all three results back and shows
        // which one failed.
        return std::to_string(held) + std::to_string(refused) + std::to_string(noneWithoutAFile);
    });
    // Access is restored before the ASSERT so that the temporary folder can be emptied even when
    // the test fails.
    fs::permissions(played, fs::perms::owner_all);
    fs::permissions(fresh, fs::perms::owner_all);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.answer, "111") << "held, refused to a second, none where no lock file can be made";
}

}  // namespace
