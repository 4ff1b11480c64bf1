// A store that cannot be opened for a reason that may pass (no access, a read-only folder, a full
// disk) stays where it is: the session runs on what could be read, saves try again, the player
// is told once, and nothing is set aside as damaged.
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/PlayerNotice.h"
#include "engine/prefs/PrefsFileTest.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;
using prefstest::PrefsFileTest;
using testsupport::RunInChild;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool AnythingSetAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    }
    return false;
}

// Counts what the player is told, in whichever process tells it.
int& Notices() {
    static int count = 0;
    return count;
}

void CountNotices() {
    Notices() = 0;
    engine::PlayerNotice::SetPresenter([](const std::string&) { ++Notices(); });
}

// What a child's session saw: "writable coins name told".
std::string OpenAndTrySaving(const fs::path& file) {
    CountNotices();
    const bool writable = Prefs::Open(file);
    std::ostringstream seen;
    seen << writable << ' ' << Prefs::GetInt("coins", -1) << ' ' << Prefs::GetString("name", "-");
    Prefs::SetInt("coins", 5);
    Prefs::Save();
    Prefs::SetInt("coins", 6);
    Prefs::Save();
    seen << ' ' << Notices();
    Prefs::Close();
    return seen.str();
}

bool Unprivileged() { return testsupport::DropPrivileges(); }
bool DiskFull() { return testsupport::LimitFileSize(0); }

// Leaves the last save in the write-ahead log without the index beside it, as a crash and a
// cleaned-up temp folder can.
void LeaveTheLastSaveInTheLog(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    int persist = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 'Grace' WHERE key = 'name'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    fs::remove(fs::path(file) += "-shm");
    ASSERT_GT(fs::file_size(fs::path(file) += "-wal"), 0u);
}

struct FaultCase {
    const char* name;
    bool (*limit)();                          // in the child
    fs::perms folder, file;                   // permissions while the child runs
    void (*arrange)(const fs::path& file);    // before, or nullptr
    const char* seen;                         // what the child's session saw
};

class PrefsOpenFaultTest : public PrefsFileTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        PrefsFileTest::SetUp();
        ASSERT_TRUE(Prefs::Open(file_));
        Prefs::SetInt("coins", 120);
        Prefs::SetString("name", "Ada");
        Prefs::Save();
        Prefs::Close();
    }
    void TearDown() override {
        Restore();
        PrefsFileTest::TearDown();
    }
    void Restrict(fs::perms folder, fs::perms file) {
        fs::permissions(file_, file);
        fs::permissions(folder_.Path(), folder);
    }
    void Restore() {
        std::error_code ec;
        fs::permissions(folder_.Path(), fs::perms::owner_all, ec);
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
};

constexpr auto kAll = fs::perms::owner_all;
constexpr auto kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;
constexpr auto kReadWrite = fs::perms::owner_read | fs::perms::owner_write;
constexpr auto kReadOnly = fs::perms::owner_read;

TEST_P(PrefsOpenFaultTest, TheFileStaysAndTheSessionRunsOnWhatCouldBeRead) {
    const auto& c = GetParam();
    if (c.arrange) {
        ASSERT_NO_FATAL_FAILURE(c.arrange(file_));
    }
    const std::string before = ReadBytes(file_);
    Restrict(c.folder, c.file);

    const auto child = RunInChild(c.limit, [&] { return OpenAndTrySaving(file_); });
    Restore();

    ASSERT_TRUE(child.finished) << "the child could not set up its fault or crashed";
    EXPECT_EQ(child.answer, c.seen) << "writable, coins, name, times told";
    EXPECT_FALSE(AnythingSetAside(folder_.Path())) << "a store that is not damaged was set aside";
    EXPECT_EQ(ReadBytes(file_), before) << "the file changed";
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("coins"), 120);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrefsOpenFaultTest,
    ::testing::Values(FaultCase{"ReadOnlyFolder", Unprivileged, kReadOnlyFolder, kReadOnly, nullptr, "0 120 Ada 1"},
                      FaultCase{"ReadOnlyFolderWithTheLastSaveInTheLog", Unprivileged, kReadOnlyFolder, kReadOnly,
                                LeaveTheLastSaveInTheLog, "0 120 Grace 1"},
                      FaultCase{"UnreadableFile", Unprivileged, kAll, fs::perms::none, nullptr, "0 -1 - 1"},
                      FaultCase{"FullDisk", DiskFull, kAll, kReadWrite, nullptr, "0 120 Ada 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The child fixes its own folder (it owns it) between two saves, as a remounted disk would.
TEST_F(PrefsOpenFaultTest, ASaveAfterTheFaultPassedKeepsTheSession) {
    Restrict(kReadOnlyFolder, kReadOnly);
    const auto child = RunInChild(Unprivileged, [&] {
        CountNotices();
        const bool writable = Prefs::Open(file_);
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 10);
        Prefs::Save();
        fs::permissions(folder_.Path(), kAll);
        fs::permissions(file_, kReadWrite);
        Prefs::Save();
        const bool writableNow = Prefs::IsWritable();
        Prefs::Close();
        return std::to_string(writable) + " " + std::to_string(writableNow) + " " + std::to_string(Notices());
    });
    Restore();
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.answer, "0 1 1");
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("coins"), 130);
}

// A session that started from nothing must not write its nothing over the real progress.
TEST_F(PrefsOpenFaultTest, ASessionThatCouldNotReadTheFileNeverWritesOverIt) {
    Restrict(kAll, fs::perms::none);
    const auto child = RunInChild(Unprivileged, [&] {
        Prefs::Open(file_);
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 10);
        Prefs::Save();
        fs::permissions(file_, kReadWrite);
        Prefs::Save();
        Prefs::Close();
        return std::string("done");
    });
    Restore();
    ASSERT_TRUE(child.finished);
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("coins"), 120);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
}

TEST_F(PrefsOpenFaultTest, ASaveOnAFullDiskIsTriedAgainAndToldOnce) {
    const auto child = RunInChild([] { return true; }, [&] {
        CountNotices();
        Prefs::Open(file_);
        const auto size = fs::file_size(file_);
        // The next save must grow the log, and cannot.
        const rlimit full{0, RLIM_INFINITY};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        for (int i = 0; i < 3; ++i) {
            Prefs::SetString("name", std::string(static_cast<std::size_t>(size), 'x') + std::to_string(i));
            Prefs::Save();
        }
        const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        Prefs::SetInt("coins", 121);
        Prefs::Save();
        Prefs::Close();
        return std::to_string(Notices());
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.answer, "1");
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("coins"), 121);
    EXPECT_EQ(Prefs::GetString("name").back(), '2');
}

}  // namespace
