/*
 * Feeds short scripts to ParseInputScript and compares the commands or the error text it returns;
 * no engine, clock or frame is involved. A parse gives either all commands, sorted by time, or an
 * error that names the line and no commands. The last test turns key names into codes and back,
 * the lookup that key commands in a script depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"

using namespace engine;

namespace {

TEST(InputScriptTest, ReadsEveryCommandSortedByTime) {
    const auto parsed = ParseInputScript(
        "# a run through the menu\n"
        "2.0 key down Space\n"
        "0.50 swipe 270 600 270 300 0.1   # up\n"
        "\n"
        "1.0 tap 270 480\n"
        "1.5 hold 10 20 0.25\n"
        "2.5 key up space\n"
        "3 key press Back\n"
        "4 tilt -2\n");
    ASSERT_EQ(parsed.error, "");
    // Nine lines, less the comment and the blank one. Asserted, since the checks below index into
    // the list.
    ASSERT_EQ(parsed.commands.size(), 7u);
    using Kind = InputScriptCommand::Kind;
    const auto& c = parsed.commands;
    // The swipe stands after a key command in the text, but its time of 0.5 puts it first.
    EXPECT_EQ(c[0].kind, Kind::Swipe);
    EXPECT_EQ(c[0].from, glm::vec2(270, 600));
    EXPECT_EQ(c[0].to, glm::vec2(270, 300));
    EXPECT_DOUBLE_EQ(c[0].duration, 0.1);
    // Lines count from 1 with comments and blanks included, and the number stays with its command
    // through the sorting.
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[2].kind, Kind::Hold);
    EXPECT_DOUBLE_EQ(c[2].duration, 0.25);
    EXPECT_EQ(c[3].kind, Kind::KeyDown);
    EXPECT_EQ(c[3].key, KeyCode::Space);
    EXPECT_EQ(c[4].kind, Kind::KeyUp);
    EXPECT_EQ(c[5].key, KeyCode::Escape) << "the back key is Escape";
    EXPECT_EQ(c[6].kind, Kind::Tilt);
    EXPECT_FLOAT_EQ(c[6].tilt, -1.0f) << "tilt is clamped";
}

TEST(InputScriptTest, ReadsTypedTextWheelStepsAndCommandKeys) {
    const auto parsed = ParseInputScript("1 type  Park   Avenue # a search\n2 scroll 1.5\n3 key press RightCommand");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 3u);
    using Kind = InputScriptCommand::Kind;
    EXPECT_EQ(parsed.commands[0].kind, Kind::Type);
    // Runs of spaces shrink to one, those at the ends go, and the text stops at the # comment.
    EXPECT_EQ(parsed.commands[0].text, "Park Avenue");
    EXPECT_EQ(parsed.commands[1].kind, Kind::Scroll);
    EXPECT_FLOAT_EQ(parsed.commands[1].wheel, 1.5f);
    EXPECT_EQ(parsed.commands[2].key, KeyCode::RightCommand);
    // Typing nothing is refused instead of giving a command with empty text.
    EXPECT_EQ(ParseInputScript("1 type").error, "line 1: 'type' takes the text to type");
    EXPECT_EQ(ParseInputScript("1 scroll up").error, "line 1: bad number 'up'");
}

TEST(InputScriptTest, RejectsBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* expect;
    } cases[] = {
        {"soon tap 1 2", "line 1: bad time 'soon'"},
        {"-1 tap 1 2", "bad time"},
        {"1.0", "line 1: missing command"},
        {"\n\n1 wave 1 2", "line 3: unknown command 'wave'"},
        {"1 tap 1", "'tap' takes 2 numbers"},
        {"1 tap 1 2 3", "'tap' takes 2 numbers"},
        {"1 swipe 1 2 3 4 x", "bad number 'x'"},
        {"1 swipe 1 2 3 4 -0.5", "bad duration"},
        {"1 hold 1 2 nan", "bad number"},
        {"1 key down Hyper", "unknown key 'Hyper'"},
        {"1 key mash A", "unknown key action 'mash'"},
        {"1 key down", "'key' takes"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseInputScript(c.text);
        EXPECT_NE(parsed.error.find(c.expect), std::string::npos) << c.text << " -> " << parsed.error;
        // One bad line leaves no commands at all, so a caller never receives half a script.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(InputScriptTest, AnErrorQuotesAtMostEightyCharactersOfTheBadTextWithUnprintableBytesEscaped) {
    std::string bells;  // 76 bell bytes, as an error line shows them
    // Each byte is shown as four characters. The limit counts bytes before escaping, so "mash" and
    // 76 bells fill the eighty and take up 4 + 304 characters in the message.
    for (int i = 0; i < 76; ++i) bells += "\\x07";
    struct Case {
        // A std::string and not a pointer, because one row holds a zero byte; its length of 12 is
        // given outright, 8 characters and 4 raw bytes. A word of 81 characters is cut to 80 and
        // gets "...".
        std::string text;
        std::string expect;
    } cases[] = {
        {"1 wave" + std::string(100000, 'x'), "line 1: unknown command 'wave" + std::string(76, 'x') + "...'"},
        {std::string("1 tap 1 \x01\x7f\xff\0", 12), "bad number '\\x01\\x7f\\xff\\x00'"},
        {"\x1b[2J tap 1 2", "bad time '\\x1b[2J'"},
        {"1 key down " + std::string(81, 'K'), "unknown key '" + std::string(80, 'K') + "...'"},
        {"1 key mash" + std::string(200, '\a') + " A", "unknown key action 'mash" + bells + "...'"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseInputScript(c.text);
        EXPECT_NE(parsed.error.find(c.expect), std::string::npos) << parsed.error.substr(0, 400);
        // Holds even for the row of 100000 characters, so a broken script cannot flood the log
        // with one error.
        EXPECT_LT(parsed.error.size(), 400u);
    }
}

TEST(InputScriptTest, AUtf8ByteOrderMarkAtTheStartIsNoPartOfTheFirstLine) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the 0 of "0.5" would be one.
    const auto parsed = ParseInputScript("\xEF\xBB\xBF" "0.5 tap 1 2\n1 tap 3 4\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_DOUBLE_EQ(parsed.commands[0].time, 0.5);
    EXPECT_EQ(ParseInputScript("1 tap 1 2\n\xEF\xBB\xBF" "2 tap 1 2").error.substr(0, 16), "line 2: bad time")
        << "only the first bytes of the text can be the mark";
}

TEST(KeyCodeTest, NamesRoundTripIgnoringCase) {
    // Leaves out value 0 and stops before Count, which closes the list. A key without a name of
    // its own, or with one that another key answers to, fails here.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
    }
    EXPECT_EQ(KeyCodeFromName("leftshift"), KeyCode::LeftShift);
    // A bare digit and "Enter" are further spellings that a script may use for these keys.
    EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
    EXPECT_EQ(KeyCodeFromName("Enter"), KeyCode::Return);
    EXPECT_EQ(KeyCodeFromName(""), std::nullopt);
}

}  // namespace
