/*
 * Checks how the level store's request address is put together from environment variables, a
 * built-in address and a token, and when it is refused. RequestURL returns the address with the
 * token in its query, or an empty string with a reason. The token comes from a variable or,
 * failing that, from a file that must pass checks on its kind, mode, size and content. The last
 * test covers creating and reading such owner-only files. The environment belongs to the whole
 * process, so the fixture clears it before and after each test.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "editor/LevelStoreAccess.h"
#include "foundation/util/OwnerOnlyFile.h"
#include "services/PluginInterface.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Exactly 32 characters, with capitals, small letters, a digit, "-" and "_", so the token check
// has to accept each of these kinds.
constexpr const char* kToken = "Tk9-_ZYXWVUTSRQPONMLKJIHGFEDCBAz";

class LevelStoreAccessTest : public ::testing::Test {
protected:
    // Variables set in the shell that runs the tests would otherwise decide the outcome. The keys
    // given here supply the address used when the variable is unset.
    void SetUp() override {
        Clear();
        PluginInterface::UseKeysForTests(R"({"LevelStore":{"ApiURL":"https://levels.example.invalid/vkp/api"}})");
    }
    void TearDown() override {
        Clear();
        PluginInterface::ResetForTests();
    }
    static void Clear() {
        unsetenv(LevelStoreAccess::AddressVariable);
        unsetenv(LevelStoreAccess::TokenVariable);
        unsetenv(LevelStoreAccess::TokenFileVariable);
    }
    // A token file of the given mode and text.
    fs::path TokenFile(const std::string& name, mode_t mode, const std::string& text) {
        const fs::path path = folder.Path() / name;
        // The temporary stream closes at the end of this statement, before the mode is set: a file
        // already at 0400 could not normally be opened for writing. Setting the mode afterwards
        // also makes it exact, whatever the umask.
        std::ofstream(path) << text;
        ::chmod(path.c_str(), mode);
        return path;
    }

    testsupport::TempFolder folder{"vellora-store-access"};
};

TEST_F(LevelStoreAccessTest, TheAddressIsHttpsOrThisMachineAndTheTokenJoinsItsQuery) {
    struct Case {
        const char* address;  // nullptr: unset
        const char* url;      // empty: refused
    };
    // The host 127.0.0.1.example.invalid only begins like the local address, so comparing a prefix
    // is not enough. An address with its own query or fragment is refused too, because "?token="
    // is simply appended: after "#x" it would become part of the fragment and never be sent.
    const Case cases[] = {
        {nullptr, "https://levels.example.invalid/vkp/api?token="},
        {"http://127.0.0.1:4000/vkp/api", "http://127.0.0.1:4000/vkp/api?token="},
        {"http://localhost:4000/vkp/api", "http://localhost:4000/vkp/api?token="},
        {"https://store.example.invalid/vkp/api", "https://store.example.invalid/vkp/api?token="},
        {"http://store.example.invalid/vkp/api", ""},
        {"http://127.0.0.1.example.invalid/vkp/api", ""},
        {"ftp://127.0.0.1/vkp/api", ""},
        {"https://store.example.invalid/vkp/api?user=1", ""},
        {"https://store.example.invalid/vkp/api#x", ""},
    };
    setenv(LevelStoreAccess::TokenVariable, kToken, 1);
    for (const Case& c : cases) {
        if (c.address) setenv(LevelStoreAccess::AddressVariable, c.address, 1);
        else unsetenv(LevelStoreAccess::AddressVariable);
        std::string why;
        const std::string url = LevelStoreAccess::RequestURL(&why);
        if (*c.url == '\0') {
            // The unset case expects an address, so `c.address` is not null in this branch.
            EXPECT_EQ(url, "") << c.address;
            EXPECT_NE(why.find("is not https"), std::string::npos) << why;
        } else {
            EXPECT_EQ(url, c.url + std::string(kToken)) << (c.address ? c.address : "unset");
        }
    }
}

TEST_F(LevelStoreAccessTest, ATokenIsTakenOnlyFromAFileItsOwnerAloneCanRead) {
    setenv(LevelStoreAccess::AddressVariable, "http://127.0.0.1:4000/vkp/api", 1);
    const fs::path good = TokenFile("good", 0600, std::string(kToken) + "\n");
    // The target would pass every check by itself, so the refusal can only come from the link.
    const fs::path link = folder.Path() / "link";
    fs::create_symlink(good, link);
    fs::create_directory(folder.Path() / "folder");
    ::chmod((folder.Path() / "folder").c_str(), 0700);
    struct Case {
        const char* what;
        fs::path file;
        const char* refusal;  // empty: taken
    };
    // Each bad case breaks one rule and keeps the others where it can. The "+" replaces the "-" at
    // index 3, so the length stays 32 and only the alphabet is wrong; the large file is 4097
    // bytes, one over the limit.
    const Case cases[] = {
        {"owner only, with a line break", good, ""},
        {"read-only for its owner", TokenFile("readonly", 0400, kToken), ""},
        {"others may read it", TokenFile("open", 0644, kToken), "others may read or change it"},
        {"its group may read it", TokenFile("group", 0640, kToken), "others may read or change it"},
        {"a link to a good file", link, "it is a symbolic link"},
        {"a folder", folder.Path() / "folder", "it is not a regular file"},
        {"missing", folder.Path() / "missing", "it cannot be opened"},
        {"too short", TokenFile("short", 0600, "abc"), "does not hold a token of 32"},
        {"a letter outside the alphabet", TokenFile("plus", 0600, std::string(kToken).replace(3, 1, "+")),
         "does not hold a token of 32"},
        {"larger than a secret", TokenFile("large", 0600, std::string(OwnerOnlyFile::MaxBytes + 1, 'a')),
         "larger than 4096 bytes"},
    };
    for (const Case& c : cases) {
        setenv(LevelStoreAccess::TokenFileVariable, c.file.c_str(), 1);
        std::string why;
        const std::string url = LevelStoreAccess::RequestURL(&why);
        if (*c.refusal == '\0') {
            EXPECT_EQ(url, std::string("http://127.0.0.1:4000/vkp/api?token=") + kToken) << c.what << ": " << why;
        } else {
            EXPECT_EQ(url, "") << c.what;
            EXPECT_NE(why.find(c.refusal), std::string::npos) << c.what << ": " << why;
            EXPECT_EQ(why.find(kToken), std::string::npos) << "a reason never quotes the token";
        }
    }
    // The variable wins over the file; without either there is no token.
    setenv(LevelStoreAccess::TokenVariable, "VarToken_ZYXWVUTSRQPONMLKJIHGFED", 1);
    // The file variable still names the oversized file from the last case, which would be refused,
    // so this result shows that the file is not consulted. A null reason pointer is allowed.
    EXPECT_EQ(LevelStoreAccess::RequestURL(nullptr), "http://127.0.0.1:4000/vkp/api?token=VarToken_ZYXWVUTSRQPONMLKJIHGFED");
    Clear();
    // Clear removed the address as well; it is set again so that the missing token is the only
    // thing that differs.
    setenv(LevelStoreAccess::AddressVariable, "http://127.0.0.1:4000/vkp/api", 1);
    std::string why;
    EXPECT_EQ(LevelStoreAccess::RequestURL(&why), "");
    EXPECT_NE(why.find("no access token is set"), std::string::npos) << why;
}

TEST_F(LevelStoreAccessTest, ACreatedSecretFileIsItsOwnersAloneAndNeverReplaced) {
    const fs::path path = folder.Path() / "token";
    // With a umask of 0 the system takes away no permission bits, so the 0600 found below must
    // come from Create itself.
    const mode_t before = ::umask(0);  // even with nothing masked
    ASSERT_TRUE(OwnerOnlyFile::Create(path, "secret\n"));
    ::umask(before);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Read leaves out the line break that was written at the end.
    EXPECT_EQ(OwnerOnlyFile::Read(path), "secret");
    std::string why;
    // An existing file makes Create fail and keeps its content, so a second call can't overwrite a
    // secret already in use.
    EXPECT_FALSE(OwnerOnlyFile::Create(path, "other", &why));
    EXPECT_EQ(OwnerOnlyFile::Read(path), "secret");
}

}  // namespace
