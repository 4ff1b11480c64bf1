/*
 * Checks several small helpers that have little in common: a stopwatch that logs its time, number
 * parsing that follows the locale, a generator for a header holding the build time, and a
 * component that renames its object. The build time tests set a fake clock and let the checker's
 * constructor decide whether to write the header into a temporary folder. They then look at the
 * file itself, or at its absence.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/state/CurrentBundleVersion.h"
#include "foundation/util/CommaLocale.h"
#include "foundation/util/CompileTimeChecker.h"
#include "foundation/util/FloatExtensions.h"
#include "foundation/util/SendToFlashScript.h"
#include "foundation/util/ZKStopWatchProfiler.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

class SmallHelpersTest : public testsupport::EngineTest {
protected:
    // The fake clock is shared by the whole process, so it is cleared here, where it happens even
    // after a failed assertion. A test that cleared it on its own last line could leave the fake
    // time behind for the next one.
    void TearDown() override {
        engine::Clock::ClearFake();
        EngineTest::TearDown();
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SmallHelpersTest, TheProfilerLogsItsNameAndTheTimeUpToItsStop) {
    ZKStopWatchProfiler profiler("Track build");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    profiler.Stop();
    const float elapsed = profiler.ElapsedMilliseconds();
    EXPECT_GE(elapsed, 5.0f);
    EXPECT_TRUE(engine::Log::Contains("Profiler Stopping [Track build]: ")) << "the line names the profiler";
    EXPECT_TRUE(engine::Log::Contains(" ms"));
    // If the watch were still running, this pause would add about 2 ms to the second reading.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FLOAT_EQ(profiler.ElapsedMilliseconds(), elapsed) << "a stopped watch does not run on";
}

TEST_F(SmallHelpersTest, ForeignNumbersAreReadTheDevicesWay) {
    EXPECT_FLOAT_EQ(FloatExtensions::FloatForeignCharacterParse("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(FloatExtensions::FloatForeignCharacterParse(" -7 "), -7.0f);
    // The whole text has to be one number. Blanks around it are accepted, as in " -7 " above, but
    // an empty text, trailing letters or a blank between digits throws.
    for (const char* bad : {"", "abc", "2.5x", "1 2"}) {
        EXPECT_THROW(FloatExtensions::FloatForeignCharacterParse(bad), std::invalid_argument) << bad;
    }
    // From here on the comma is the decimal sign and the dot groups thousands, so "1.234,5" reads
    // as 1234.5. The checks that need a decimal dot therefore come before this line.
    const CommaLocale comma;
    EXPECT_FLOAT_EQ(FloatExtensions::FloatForeignCharacterParse("2,5"), 2.5f) << "a comma is this locale's point";
    EXPECT_FLOAT_EQ(FloatExtensions::FloatForeignCharacterParse("1.234,5"), 1234.5f);
}

TEST_F(SmallHelpersTest, TheCompileTimeCheckerWritesTheTimeNowWhenTheRecordedOneIsOld) {
    testsupport::TempFolder folder;
    const std::filesystem::path target = folder.Path() / "CurrentCompileTime.h";
    engine::Clock::SetFake(engine::Clock::FromUtc(2024, 3, 9, 7, 5, 4));
    const std::string now = CompileTimeChecker::TimeNowText();
    EXPECT_EQ(now.size(), 19u);
    // Picks out the characters at 2, 5 and 10, which are two slashes and a space. The digits are
    // not compared because the text is in local time, and the hour and even the day change with
    // the machine's time zone.
    EXPECT_EQ(now.substr(2, 1) + now.substr(5, 1) + now.substr(10, 1), "// ") << now;

    // Construction alone does the comparison and writes the file, so the target can be read
    // straight after it.
    CompileTimeChecker checker(target.string());
    const std::string code = Read(target);
    EXPECT_NE(code.find("AUTO GENERATED FILE"), std::string::npos);
    EXPECT_NE(code.find("class CurrentCompileTime"), std::string::npos);
    EXPECT_NE(code.find("Time = \"" + now + "\";"), std::string::npos) << code;
    EXPECT_EQ(code.back(), '\n');
    std::istringstream lines(code);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(second, "//  AUTO GENERATED FILE") << "the header's middle line";

    // A folder that is not there: the error is logged and the path still answered.
    const std::string nowhere = (folder.Path() / "no/such/folder/file").string();
    EXPECT_EQ(checker.CreateNewBuildVersionClassFile(now), target.string());
    EXPECT_EQ(CompileTimeChecker(nowhere).CreateNewBuildVersionClassFile(now), nowhere);
    EXPECT_TRUE(engine::Log::Contains(" threw:\n"));
    // A quote in the time is escaped, so the generated string literal still ends where it should.
    EXPECT_NE(CompileTimeChecker::GenerateCode("a\"b").find("Time = \"a\\\"b\";"), std::string::npos);
}

TEST_F(SmallHelpersTest, TheCompileTimeCheckerLeavesAnUpToDateBuildAlone) {
    testsupport::TempFolder folder;
    const std::filesystem::path target = folder.Path() / "CurrentCompileTime.h";
    // 04/20/2015 10:27:40 local time, the time the build records.
    std::tm local{};
    // The tm fields count years from 1900 and months from 0, so 115 is 2015 and 3 is April.
    local.tm_year = 2015 - 1900;
    local.tm_mon = 3;
    local.tm_mday = 20;
    local.tm_hour = 10;
    local.tm_min = 27;
    local.tm_sec = 40;
    // A negative value lets mktime work out whether daylight saving applies. A fixed 0 or 1 could
    // shift the hour in some zones and break the match with the recorded text.
    local.tm_isdst = -1;
    engine::Clock::SetFake(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    // Stops the test unless the fake time equals the recorded one to the second, since otherwise
    // the check below would be about an old build.
    ASSERT_EQ(CompileTimeChecker::TimeNowText(), CurrentCompileTime::Time);
    CompileTimeChecker checker(target.string());
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(SmallHelpersTest, TheFlashMessageTargetTakesItsNameOnItsFirstFrame) {
    engine::GameObject* object = engine::GameObject::Create("Web Messages");
    auto* target = object->AddComponent<SendToFlashScript>();
    target->SetResponder(object);
    target->OpenWemdo();
    // Neither adding the component nor calling it renames the object. That waits for the first
    // frame.
    EXPECT_EQ(object->Name(), "Web Messages");
    Frames(1);
    EXPECT_EQ(object->Name(), "SendToFlashScript");
}

}  // namespace
