/*
 * Checks that ZKFile keeps one text for each exact path and throws an error naming the path when
 * asked for one it does not hold. The entries are shared by the whole process, so the fixture
 * clears them both before and after each test.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/util/ZKFile.h"

namespace {

class ZKFileTest : public ::testing::Test {
protected:
    void SetUp() override { ZKFile::ClearForTests(); }
    void TearDown() override { ZKFile::ClearForTests(); }
};

TEST_F(ZKFileTest, ASecondWriteReplacesTheFirst) {
    EXPECT_FALSE(ZKFile::Exists("tempeditorfile_tiles.json"));
    ZKFile::WriteAllText("tempeditorfile_tiles.json", "{\"Version\":1,\"Tiles\":[]}");
    EXPECT_TRUE(ZKFile::Exists("tempeditorfile_tiles.json"));
    ZKFile::WriteAllText("tempeditorfile_tiles.json", "second");
    EXPECT_EQ(ZKFile::ReadAllText("tempeditorfile_tiles.json"), "second");
}

TEST_F(ZKFileTest, PathsAreExactAndTextsKeepEveryByte) {
    // The length is given because the text holds a zero byte at index 1. Without it the string
    // would end after "a".
    const std::string binary("a\0b\xFF", 4);
    ZKFile::WriteAllText("x_segments.json", binary);
    // An empty text is still an entry. Exists tells it apart from a path that was never written.
    ZKFile::WriteAllText("x_tiles.json", "");
    EXPECT_EQ(ZKFile::ReadAllText("x_segments.json"), binary);
    EXPECT_TRUE(ZKFile::Exists("x_tiles.json"));
    EXPECT_EQ(ZKFile::ReadAllText("x_tiles.json"), "");
    EXPECT_FALSE(ZKFile::Exists("X_tiles.json"));
    EXPECT_FALSE(ZKFile::Exists("x_tiles.json "));
}

TEST_F(ZKFileTest, ReadingAMissingPathIsAnError) {
    // The store is not empty, so the error below is about this one path.
    ZKFile::WriteAllText("a", "1");
    try {
        (void)ZKFile::ReadAllText("tempeditorfile_segments.json");
        FAIL() << "a missing path read as text";
    } catch (const ZKFile::MissingEntryError& e) {
        EXPECT_EQ(e.Path(), "tempeditorfile_segments.json");
    }
    EXPECT_FALSE(ZKFile::Exists("tempeditorfile_segments.json"));  // the failed read added nothing
}

}  // namespace
