// Where the store lives when no folder is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"

namespace {

using engine::Prefs;

// Sets the variables for one test and puts back what was there before.
class PrefsDirectoryTest : public ::testing::Test {
protected:
    void TearDown() override {
        Restore("XDG_DATA_HOME", xdg_);
        Restore("HOME", home_);
    }
    // Keeps unset apart from empty: a missing variable gives nullopt, an empty one gives an empty
    // string. The value is copied, so later setenv calls cannot change it.
    static std::optional<std::string> Current(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }

    // These initializers run when the fixture is built, before a test body touches the
    // environment, so they hold the values TearDown has to put back.
    std::optional<std::string> xdg_ = Current("XDG_DATA_HOME");
    std::optional<std::string> home_ = Current("HOME");
};

struct DirectoryCase {
    const char* name;
    // Empty when no folder is given, so that the choice falls to the environment.
    const char* dataDir;
    const char* xdg;  // nullptr: unset
    const char* expected;
};

// Inherits the saving and restoring of the variables, so each parameter set starts from the
// original environment.
class PrefsDirectoryChoiceTest : public PrefsDirectoryTest, public ::testing::WithParamInterface<DirectoryCase> {};

TEST_P(PrefsDirectoryChoiceTest, PicksTheRightFolder) {
    const auto& c = GetParam();
    // HOME is fixed so that the expected fallback paths do not depend on the account running the
    // tests.
    setenv("HOME", "/home/player", 1);
    // Restore serves here as a plain setter: null removes the variable, while an empty string sets
    // it to empty. Both must lead to the home folder, as must a relative path.
    Restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
    EXPECT_EQ(Prefs::DefaultDirectory(c.dataDir), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PrefsDirectoryChoiceTest,
    ::testing::Values(DirectoryCase{"GivenFolderWins", "/games/save", "/xdg", "/games/save"},
                      DirectoryCase{"XdgDataHome", "", "/xdg/data", "/xdg/data/vellora"},
                      DirectoryCase{"NoXdgFallsBackToHome", "", nullptr, "/home/player/.local/share/vellora"},
                      DirectoryCase{"EmptyXdgFallsBackToHome", "", "", "/home/player/.local/share/vellora"},
                      DirectoryCase{"RelativeXdgIsIgnored", "", "rel/data", "/home/player/.local/share/vellora"}),
    [](const auto& info) { return std::string(info.param.name); });

// With both variables gone the home has to come from elsewhere, and its path differs between
// machines. The test therefore checks only that the result is absolute and has the usual ending.
TEST_F(PrefsDirectoryTest, WithoutHomeTheAccountsHomeIsUsed) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    const auto dir = Prefs::DefaultDirectory();
    EXPECT_TRUE(dir.is_absolute()) << dir;
    EXPECT_TRUE(dir.string().ends_with("/.local/share/vellora")) << dir;
}

}  // namespace
