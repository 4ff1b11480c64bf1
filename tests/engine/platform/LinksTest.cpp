/*
 * Checks which addresses Links passes on, what form they take, and how the system opener is
 * started. The fixture sets a store base before each test, because market links are answered with
 * that base followed by the package id. Tests of the choice itself hold a LinkRecorder and compare
 * what it gathered, so no real opener is needed. The opener test instead leaves headless mode,
 * puts its own script first on PATH and reads back what the script wrote.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/platform/Links.h"
#include "engine/platform/PlatformSettings.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class LinksTest : public testsupport::EngineTest {
protected:
    // The base is static state that a test below overwrites, so each test has to set it afresh.
    void SetUp() override {
        EngineTest::SetUp();
        Links::SetStorePageBase("https://store.test/apps/details?id=");
    }
};

TEST_F(LinksTest, OnlyWebMailAndStoreLinksAreOpenedAndStoreLinksBecomeTheirWebPage) {
    struct Case {
        const char* url;
        const char* opens;  // null: refused
    } cases[] = {
        {"https://vellora.test/privacy/", "https://vellora.test/privacy/"},
        {"HTTP://vellora.test", "HTTP://vellora.test"},
        {"mailto:help@vellora.test?subject=Vellora%20(version:%201.0)", "mailto:help@vellora.test?subject=Vellora%20(version:%201.0)"},
        {"market://details?id=com.vellora.game", "https://store.test/apps/details?id=com.vellora.game"},
        {"market://details?id=com.x&referrer=$(id)", nullptr},
        {"market://details?id=", nullptr},
        {"market://search?q=runner", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://vellora.test/", nullptr},
        {"https://", nullptr},
        {"https:///path", nullptr},
        {"mailto:", nullptr},
        {"--help", nullptr},
        {"https://vellora.test/a b", nullptr},
        {"https://vellora.test/\nrm -rf /", nullptr},
        {"", nullptr},
    };
    LinkRecorder recorder;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(Links::OpenURL(c.url), c.opens != nullptr) << c.url;
        // Only accepted links are expected, in table order, so the comparison after the loop also
        // shows that a refused link never reached the recorder.
        if (c.opens) expected.push_back(c.opens);
    }
    EXPECT_EQ(recorder.Opened(), expected);
    EXPECT_TRUE(Log::Contains("refused a link of scheme 'file'"));
    EXPECT_FALSE(Log::Contains("passwd")) << "a refused link's address is not logged";
}

TEST_F(LinksTest, StoreLinksAreRefusedWithoutAWebBaseAddress) {
    LinkRecorder recorder;
    Links::SetStorePageBase("");
    EXPECT_FALSE(Links::OpenURL("market://details?id=com.vellora.game"));
    // A base that is itself a market link is as useless as none, since the result would still not
    // be a web page.
    Links::SetStorePageBase("market://details?id=");
    EXPECT_FALSE(Links::OpenURL("market://details?id=com.vellora.game"));
    EXPECT_TRUE(recorder.Opened().empty());
}

TEST_F(LinksTest, TheShippedSettingsGiveAWebBaseForStoreLinksAndAProbe) {
    const PlatformSettings& settings = PlatformSettings::Get();
    EXPECT_EQ(settings.storePageBase.rfind("https://", 0), 0u) << settings.storePageBase;
    EXPECT_FALSE(settings.probeHost.empty());
    EXPECT_GT(settings.probePort, 0);
    EXPECT_GT(settings.probeTimeoutSeconds, 0.0);
    EXPECT_LE(settings.probeTimeoutSeconds, 5.0) << "a check that waits long keeps an offline player waiting";
}

// The system opener is started straight from its path with the address as one argument: a
// stand-in opener writes down what it was given, and nothing in the address runs.
TEST_F(LinksTest, TheOpenerGetsTheAddressAsItsOneArgumentAndNoShellRunsIt) {
    testsupport::TempFolder folder;
    const auto record = folder.Path() / "args";
    const auto planted = folder.Path() / "planted";
    const auto opener = folder.Path() / "xdg-open";
    {
        std::ofstream script(opener);
        // The script writes the argument count and the first argument to a temporary name and then
        // renames it. The wait below looks only for the file's existence, so the rename keeps it
        // from reading a half-written record.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '" << record.string()
               << ".tmp' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (folder.Path().string() + ":" + oldPath).c_str(), 1);
    Application::SetHeadless(false);
    // Blanks are refused, so the planted commands spell theirs as a shell would read them.
    const std::string url = "https://vellora.test/?q=a;touch%20x&r=$(touch${IFS}" + planted.string() + ")`touch${IFS}" +
                            planted.string() + "`|sh";
    const bool opened = Links::OpenURL(url);
    // Headless mode and PATH are put back before the first ASSERT, which would leave the test
    // early and let the changes leak into later ones.
    Application::SetHeadless(true);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);
    // The opener runs in its own process, so its record may come after OpenURL returns. 500 turns
    // of 10 ms allow it about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    // The address spells a touch of this path both in $(...) and in backticks, so a shell reading
    // it would have created the file.
    EXPECT_FALSE(std::filesystem::exists(planted));
}

TEST_F(LinksTest, AnOpenerThatIsNotThereIsAFailureNotACrash) {
    // Calls Spawn directly with a path that cannot exist, so that failing to start the program has
    // to come back as false and be logged.
    EXPECT_FALSE(Links::Spawn("/nonexistent/opener", "https://vellora.test/"));
    EXPECT_TRUE(Log::Contains("could not start /nonexistent/opener"));
}

}  // namespace
