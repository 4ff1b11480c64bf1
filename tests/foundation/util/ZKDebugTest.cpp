/*
 * Checks the text, level and order of what the debug helpers write to the engine's log, and the
 * short list of lines that the ZKDebug component keeps for itself. Most tests make a call and then
 * read back the log's recent lines by index, so they depend on the log being empty when they
 * start. A separate, older ZKDebug in the ZKSharedScripts namespace is held to its own, quieter
 * behaviour at the end.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/util/ZKDebug.h"
#include "foundation/util/ZKSharedScriptsDebug.h"
#include "support/EngineFixture.h"

namespace {

class ZKDebugTest : public testsupport::EngineTest {};

TEST_F(ZKDebugTest, NetworkActionsLogOnlyFailures) {
    ZKDebug::LogNetworkAction("level/loadAll timed out", false);
    // Leaving out the flag means the action did not fail, so this call is as silent as the one
    // with false.
    ZKDebug::LogNetworkAction("level/loadAll");
    EXPECT_TRUE(engine::Log::Recent().empty());

    ZKDebug::LogNetworkAction("level/loadAll timed out", true);
    const auto lines = engine::Log::Recent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "[Network]level/loadAll timed out");
}

TEST_F(ZKDebugTest, ValuesOfAnyKindLogTheSameTextOnEveryMachine) {
    ZKDebug::Log(std::string("Save"));
    ZKDebug::LogWarning(0.5f);
    // A bool is written as a word with a capital, not as 1 or in the lower case that C++ streams
    // use.
    ZKDebug::LogError(true);
    const auto lines = engine::Log::Recent();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "Save");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "0.5");
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[2].text, "True");
}

TEST_F(ZKDebugTest, DumpWritesOuterThenInnerInOrder) {
    try {
        try {
            throw std::out_of_range("tile index 7");
        } catch (...) {
            // The nested throw captures the exception now being handled, so it has to happen
            // inside this catch block. That link is what lets the dump find an inner exception.
            std::throw_with_nested(std::runtime_error("segment 'Intro' failed"));
        }
    } catch (const std::exception& e) {
        ZKDebug::DumpException(e);
    }
    const auto lines = engine::Log::Recent();
    // One summary line, then a heading and a details line for the outer exception and the same
    // pair for the inner one: 1 + 2 + 2.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Exception);
    EXPECT_NE(lines[0].text.find("segment 'Intro' failed"), std::string::npos);
    EXPECT_EQ(lines[1].text, "--------- Outer Exception Data ---------");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It stops at "std::" because std::throw_with_nested throws a type made by the library,
    // derived from runtime_error, whose name differs between standard libraries. The inner
    // exception keeps its plain type and can be compared in full.
    EXPECT_EQ(lines[2].text.rfind("Message: segment 'Intro' failed\nException Type: std::", 0), 0u) << lines[2].text;
    EXPECT_EQ(lines[3].text, "--------- Inner Exception Data ---------");
    EXPECT_EQ(lines[4].text,
              "Message: tile index 7\nException Type: std::out_of_range\nSource: \nStrackTrace: \nTargetSite: ");
}

TEST_F(ZKDebugTest, DumpOfAPlainExceptionStopsAfterTheOuterPart) {
    ZKDebug::DumpException(std::invalid_argument("bad"));
    const auto lines = engine::Log::Recent();
    // With nothing nested, the dump ends after the summary, the outer heading and the outer
    // details.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "std::invalid_argument: bad");
    EXPECT_EQ(lines[2].text.rfind("Message: bad\nException Type: std::invalid_argument\n", 0), 0u);
}

TEST_F(ZKDebugTest, TheListKeepsTheLatestFiftyLines) {
    ZKDebug* debug = ZKDebug::Instance();
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(ZKDebug::Instance(), debug);
    EXPECT_EQ(debug->transform()->Position(), glm::vec3(0.0f, 1.0f, 0.0f));
    for (int i = 1; i <= 51; ++i) debug->AddLog("line " + std::to_string(i));
    const auto& list = debug->LogList();
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(list.front(), "line 2");
    EXPECT_EQ(list.back(), "line 51");
}

TEST_F(ZKDebugTest, AGoneListIsMadeAgain) {
    ZKDebug* first = ZKDebug::Instance();
    first->AddLog("kept until the object goes");
    // The lines live in the component and go with its object, so the next request makes an
    // instance with an empty list.
    engine::World::Get().DestroyImmediate(first->gameObject());
    ZKDebug* second = ZKDebug::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->LogList().empty());
}

TEST_F(ZKDebugTest, TheOlderCopyWritesOnlyNetworkFailuresAndDumps) {
    // Unlike the current ZKDebug, the plain Log of this one leaves the engine's log untouched.
    ZKSharedScripts::ZKDebug::Log("nothing");
    ZKSharedScripts::ZKDebug::LogNetworkAction("user/pushToken", false);
    EXPECT_TRUE(engine::Log::Recent().empty());
    ZKSharedScripts::ZKDebug::LogNetworkAction("user/pushToken", true);
    ZKSharedScripts::ZKDebug::DumpException(std::runtime_error("x"));
    const auto lines = engine::Log::Recent();
    // One line for the network failure and three for the dump of an exception with nothing nested.
    // The first of those three is the summary at exception level.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "[Network]user/pushToken");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Exception);
}

}  // namespace
