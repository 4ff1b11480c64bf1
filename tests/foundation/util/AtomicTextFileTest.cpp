/*
 * Writes small files into a fresh folder and checks that a write replaces a file completely, that
 * a group of writes succeeds or fails as one, and that no helper files stay behind.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "foundation/util/AtomicTextFile.h"

namespace {

class AtomicTextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vellora-atomic-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // The folder name comes from the fixture's address, which can recur in a later run, so
        // leftovers are cleared first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Counts direct entries of any kind, so a forgotten temporary file raises the number.
    std::size_t FilesIn(const std::filesystem::path& dir) const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
        return n;
    }
    std::filesystem::path dir_;
};

TEST_F(AtomicTextFileTest, AWriteReplacesTheWholeFileAndLeavesNothingBeside) {
    const auto path = dir_ / "a.json";
    // The first text is longer, so overwriting in place without truncating would leave its tail
    // visible.
    ASSERT_TRUE(AtomicTextFile::Write(path, "first, and longer"));
    ASSERT_TRUE(AtomicTextFile::Write(path, "second"));
    EXPECT_EQ(AtomicTextFile::Read(path), "second");
    EXPECT_EQ(FilesIn(dir_), 1u);
    EXPECT_FALSE(AtomicTextFile::Read(dir_ / "missing.json"));
}

TEST_F(AtomicTextFileTest, FilesWrittenTogetherAreAllKeptAsTheyWereWhenOneCannotBeWritten) {
    const auto a = dir_ / "a.json";
    const auto b = dir_ / "b.json";
    ASSERT_TRUE(AtomicTextFile::WriteAll({{a, "a1"}, {b, "b1"}}));
    std::string why;
    // The first target could be written, but the second has no folder; a.json must still read "a1"
    // afterwards.
    EXPECT_FALSE(AtomicTextFile::WriteAll({{a, "a2"}, {dir_ / "no-such-folder" / "c.json", "c2"}}, &why));
    EXPECT_NE(why.find("c.json"), std::string::npos) << why;
    EXPECT_EQ(AtomicTextFile::Read(a), "a1");
    EXPECT_EQ(AtomicTextFile::Read(b), "b1");
    EXPECT_EQ(FilesIn(dir_), 2u);
}

}  // namespace
