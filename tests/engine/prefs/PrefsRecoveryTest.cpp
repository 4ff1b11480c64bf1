// Files the store cannot use are kept aside untouched and a fresh store starts in their place.
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsFileTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;
using prefstest::PrefsFileTest;

// A file that does not exist gives an empty string, which is how the tests tell that no log lies
// beside a store.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening with both in and out keeps what an existing file holds, so only the bytes from the given
// offset on are replaced. That mode cannot create a file, so the second open, with out alone,
// makes one that was missing.
void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds a file with another program's SQL, as a foreign or hand-edited file would be.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // An ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // The message is freed after the expectation has printed it; freeing null when there was no
    // error does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Appending with += adds no path separator, as / would, and works on a copy, so the caller's path
// stays as it was.
fs::path WithSuffix(const fs::path& file, const char* suffix) { return fs::path(file) += suffix; }

// The store files moved aside, without their -wal and -shm companions.
std::vector<fs::path> FilesMovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The companions carry the same marker in their names, so without these checks one store
        // moved with its log would count as two.
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

bool WarnedAbout(const std::string& fragment) {
    for (const auto& entry : engine::Log::Recent()) {
        if (entry.level == engine::LogLevel::Warning && entry.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// The name becomes the end of the test's name, and the function leaves a bad file at the given
// path before the store is opened.
struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
};

void Garbage(const fs::path& file) {
    // The text is 27 characters and five raw bytes, hence the length of 32, and the filler makes
    // 5032 bytes in all. The file does not begin with SQLite's header, so it cannot be read as a
    // database.
    WriteBytes(file, std::string("this is not a store at all \x01\x02\x03\xff\xfe", 32) + std::string(5000, '\x5a'));
    WriteBytes(WithSuffix(file, "-wal"), std::string(700, '\x11'));
}

void ForeignTables(const fs::path& file) {
    // This is a sound SQLite file that lacks the prefs table, so SQLite itself has no complaint
    // and the store has to notice from the contents.
    RunSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
}

void DamagedPage(const fs::path& file) {
    ASSERT_TRUE(Prefs::Open(file));
    // The values alone take 300 * 100 = 30000 bytes, which needs at least 8 pages of 4096, well
    // over the 3 asserted below.
    for (int i = 0; i < 300; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    Prefs::Save();
    Prefs::Close();  // folds the log into the file, so the damage below hits real pages
    ASSERT_GT(fs::file_size(file), 3u * 4096u);
    // Offset 4096 is where the second page starts. The first page, with SQLite's header, stays
    // whole, so the file still looks like a database when it is opened.
    WriteBytes(file, std::string(100, '\xa5'), 4096);
}

class PrefsDamageTest : public PrefsFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamageTest, DamagedFileIsKeptAsideAndAFreshStoreWorks) {
    GetParam().damage(file_);
    // Both files are read before Open, because Open moves them away; these bytes are what the kept
    // copies are compared with.
    const std::string original = ReadBytes(file_);
    const std::string originalLog = ReadBytes(WithSuffix(file_, "-wal"));
    engine::Log::ClearRecent();

    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_TRUE(WarnedAbout(".corrupt-"));
    const auto moved = FilesMovedAside(folder_.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), original) << "the player's file must be kept as it was";
    // Garbage writes a log of 700 bytes; a case that leaves no log has nothing to compare here.
    if (!originalLog.empty()) {
        EXPECT_EQ(ReadBytes(WithSuffix(moved[0], "-wal")), originalLog) << "and its log with it";
    }

    // Of the three cases only DamagedPage ever stored this key.
    EXPECT_FALSE(Prefs::HasKey("key1"));
    Prefs::SetInt("fresh", 5);
    Prefs::Save();
    // Clearing the log again makes the last checks speak of the reopening alone: the fresh store
    // must load without a new warning and without a second file being moved.
    engine::Log::ClearRecent();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 5);
    EXPECT_FALSE(WarnedAbout(".corrupt-"));
    EXPECT_EQ(FilesMovedAside(folder_.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, PrefsDamageTest,
                         ::testing::Values(DamageCase{"Garbage", Garbage}, DamageCase{"ForeignTables", ForeignTables},
                                           DamageCase{"DamagedPage", DamagedPage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, SecondDamageInTheSameSecondDoesNotOverwriteTheFirst) {
    Garbage(file_);
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::Close();
    // Nothing waits between the two rounds, so a name made from the time in seconds alone would
    // normally be the same for both. This call writes over the fresh store that the first Open
    // left, which is why it was closed first.
    Garbage(file_);
    ASSERT_TRUE(Prefs::Open(file_));
    const auto moved = FilesMovedAside(folder_.Path());
    ASSERT_EQ(moved.size(), 2u);
    for (const auto& file : moved) EXPECT_TRUE(fs::exists(WithSuffix(file, "-wal"))) << file;
}

// Rows a newer or edited file holds in a form this program does not know are skipped, not fatal.
TEST_F(PrefsFileTest, RowsOfUnknownKindAreSkipped) {
    // The value column has no declared type, so SQLite keeps 'x' as text. Of the four rows only
    // 'good' fits: 9 is no known kind, 'x' is not a number although kind 0 holds integers, and
    // 99999999999 is beyond the 2147483647 of a 32-bit int. That gives the "skipped 3" below.
    RunSql(file_,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
           "INSERT INTO prefs VALUES('good', 0, 12), ('odd kind', 9, 1), ('text as int', 0, 'x'),"
           "('too big', 0, 99999999999);");
    engine::Log::ClearRecent();
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("good"), 12);
    EXPECT_FALSE(Prefs::HasKey("odd kind"));
    EXPECT_FALSE(Prefs::HasKey("text as int"));
    EXPECT_FALSE(Prefs::HasKey("too big"));
    EXPECT_TRUE(WarnedAbout("skipped 3"));
    // Bad rows alone do not condemn a file: it stays in place and in use.
    EXPECT_TRUE(FilesMovedAside(folder_.Path()).empty());
}

// No file can be made where the store should be: the session runs in memory and says so.
TEST_F(PrefsFileTest, WhenNoStoreCanBeMadeTheSessionRunsWithoutOne) {
    // A plain file stands where a folder is needed, so creating the store fails whatever rights
    // the test runs with.
    const fs::path notAFolder = folder_.Path() / "plain-file";
    WriteBytes(notAFolder, "x");
    engine::Log::ClearRecent();
    EXPECT_FALSE(Prefs::Open(notAFolder / Prefs::kFileName));
    // Open returns false and yet the store counts as open, so IsWritable is what tells a caller
    // that nothing will reach the disk.
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::IsWritable());
    EXPECT_TRUE(WarnedAbout("could not be saved"));
    Prefs::SetInt("coins", 3);
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_EQ(ReadBytes(notAFolder), "x");
    EXPECT_TRUE(FilesMovedAside(folder_.Path()).empty());
}

// Rows of a store cut short are whole or gone: none comes back with a made-up end.
TEST_F(PrefsFileTest, AStoreCutShortKeepsItsWholeRowsAndDropsTheCutOne) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("TimesPlayed", 1);  // the first row written lies at the very end of its page
    // Saving now puts this row into the page alone. SQLite fills a page from its end backwards, so
    // the rows saved later lie in front of it, clear of the cut.
    Prefs::Save();
    Prefs::SetInt("Coins", 123456);
    Prefs::SetString("Name", "Ada");
    Prefs::SetFloat("Music", 0.5f);
    Prefs::Save();
    Prefs::Close();
    // SQLite stores the integers 0 and 1 without any bytes in the row's body, so this row, an
    // integer with the value 1, ends with its key. The byte cut off is therefore the "d" of
    // TimesPlayed.
    fs::resize_file(file_, fs::file_size(file_) - 1);
    const std::string damaged = ReadBytes(file_);
    engine::Log::ClearRecent();

    ASSERT_TRUE(Prefs::Open(file_));
    const auto moved = FilesMovedAside(folder_.Path());
    ASSERT_EQ(moved.size(), 1u) << "a store cut short is damaged";
    EXPECT_EQ(ReadBytes(moved[0]), damaged);
    // A reader that fills the missing byte with zero would find this key. The length of 11 is
    // given because the string would otherwise stop before the zero.
    EXPECT_FALSE(Prefs::HasKey(std::string("TimesPlaye\0", 11)));
    EXPECT_FALSE(Prefs::HasKey("TimesPlayed"));
    Reopen();  // the carried rows are in the fresh file
    EXPECT_EQ(Prefs::GetInt("Coins"), 123456);
    EXPECT_EQ(Prefs::GetString("Name"), "Ada");
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.5f);
    EXPECT_FALSE(Prefs::HasKey(std::string("TimesPlaye\0", 11)));
}

// A damaged page in the middle of the table loses its own rows only.
TEST_F(PrefsFileTest, RowsOnEitherSideOfADamagedPageAreCarriedIntoTheFreshStore) {
    constexpr int kKeys = 300;
    // Counting from 1000 gives all keys the same length, key1000 to key1299, so their text order
    // is their number order. The first and last key then lie at the two ends of the table; with
    // plain numbers key10 would come before key2.
    auto key = [](int i) { return "key" + std::to_string(1000 + i); };
    const std::string value(100, 'v');
    ASSERT_TRUE(Prefs::Open(file_));
    for (int i = 0; i < kKeys; ++i) Prefs::SetString(key(i), value);
    Prefs::Save();
    Prefs::Close();
    const auto pages = fs::file_size(file_) / 4096;
    ASSERT_GT(pages, 6u);
    // Dividing before multiplying lands on the start of a page: 11 pages give 5 * 4096 = 20480,
    // while 11 * 4096 / 2 would hit the middle of one.
    WriteBytes(file_, std::string(100, '\xa5'), static_cast<std::streamoff>(pages / 2 * 4096));

    ASSERT_TRUE(Prefs::Open(file_));
    ASSERT_EQ(FilesMovedAside(folder_.Path()).size(), 1u);
    Reopen();
    int carried = 0;
    for (int i = 0; i < kKeys; ++i) {
        // A lost key is allowed, but a key that was carried over must have its whole value.
        if (!Prefs::HasKey(key(i))) continue;
        ++carried;
        EXPECT_EQ(Prefs::GetString(key(i)), value) << key(i);
    }
    EXPECT_TRUE(Prefs::HasKey(key(0))) << "the rows before the damaged page";
    EXPECT_TRUE(Prefs::HasKey(key(kKeys - 1))) << "the rows after it";
    EXPECT_LT(carried, kKeys) << "the damaged page's rows cannot all have been read";
}

}  // namespace
