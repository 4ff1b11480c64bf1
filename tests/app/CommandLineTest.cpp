/*
 * Checks the command line parser from argument list to result, without starting the game. An empty
 * error text stands for success, so the accepting tests compare it with "" and the rejecting one
 * looks for a piece of the message. No test depends on another, as each call to the parser gets
 * its own list.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineTest, ReadsEveryFlagInBothSpellings) {
    // The list mixes both spellings, a value as the next argument (--frames 600) and one joined by
    // an equals sign (--dt=0.02), so a value taken from the wrong place shifts what follows.
    auto r = app::ParseCommandLine({"--headless", "--frames", "600", "--dt=0.02", "--seed", "7", "--data-dir",
                                    "/tmp/x", "--scene=demo", "--width", "720", "--fullscreen", "--internet", "off"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_DOUBLE_EQ(r.options.dt, 0.02);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.scene, "demo");
    EXPECT_EQ(r.options.width, 720);
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_EQ(r.options.internet, "off");
}

TEST(CommandLineTest, RejectsBadFlagsWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* expect;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "bad value 'ten'"},
        {{"--frames", "-1"}, "bad value '-1'"},
        {{"--dt", "0"}, "bad value '0'"},
        {{"--seed", "x1"}, "bad value 'x1'"},
        {{"--headless=yes"}, "takes no value"},
        {{"--data-dir", ""}, "bad value ''"},
        {{"--scene", "../x"}, "bad value '../x' for option '--scene' (expected a plain scene name"},
        {{"--scene=a/b"}, "expected a plain scene name"},
        {{"--scene", "/etc/passwd"}, "expected a plain scene name"},
        {{"--scene", "main.json"}, "expected a plain scene name"},
        {{"--scene", ""}, "expected a plain scene name"},
        {{"--internet", "maybe"}, "bad value 'maybe'"},
    };
    for (const auto& c : cases) {
        auto r = app::ParseCommandLine(c.args);
        // A fragment is enough to match, which leaves the rest of the wording free. A flag
        // accepted by mistake fails here too, since an empty error contains none of the fragments.
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, SceneNamesAsTheScenesFolderHasThem) {
    // Capitals, an underscore, a hyphen and a digit must all pass the check that refuses slashes
    // and dots.
    for (const char* name : {"main", "loading", "Editor", "runner_lineup", "city-2"}) {
        EXPECT_EQ(app::ParseCommandLine({"--scene", name}).error, "") << name;
    }
}

}  // namespace
