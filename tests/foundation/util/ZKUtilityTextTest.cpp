/*
 * Checks the text helpers of ZKUtility: digests, URL escaping, number grouping, name shortening
 * and line wrapping. Most tests run a table of inputs and expected texts through one function and
 * print the input on a mismatch. The number tests install a comma locale for their scope, to show
 * that the output does not depend on the machine. Names count letters rather than bytes, which the
 * accented cases pin down.
 */
#include <climits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/util/ZKUtility.h"
#include "foundation/util/CommaLocale.h"

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

// The two longest inputs exercise the padding: 62 bytes leave no room for the end mark and length
// in the first 64-byte block, and 80 bytes fill more than one block.
TEST(ZKUtilityMd5, MatchesTheRfc1321TestSuite) {
    const TextCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZKUtility::Md5Sum(c.input), c.expected) << '"' << c.input << '"';
}

TEST(ZKUtilityMd5, DigestsEveryByteIncludingNulAndHighBytes) {
    // A digest that stopped at the first NUL or sign-extended bytes would collide here.
    const std::string withNul("a\0b", 3);
    EXPECT_NE(ZKUtility::Md5Sum(withNul), ZKUtility::Md5Sum("a"));
    // Sixteen digest bytes at two hex digits each make 32; a dropped leading zero would shorten
    // the text.
    EXPECT_EQ(ZKUtility::Md5Sum("\xC3\xA9").size(), 32u);
    EXPECT_EQ(ZKUtility::Md5Sum("\xC3\xA9").find_first_not_of("0123456789abcdef"), std::string::npos);
}

// Escaping works byte by byte, so one accented letter becomes two escapes and the euro sign three.
TEST(ZKUtilityUrl, ValueEscapingKeepsOnlyUnreservedCharacters) {
    const TextCase cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},         // unreserved (RFC 3986 2.3) stay
        {"a b", "a%20b"},
        {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},   // a value never splits a query
        {":/[]@!$'()*+,;", "%3A%2F%5B%5D%40%21%24%27%28%29%2A%2B%2C%3B"},
        {"100%", "100%25"},
        {"\xC3\xA9", "%C3%A9"},               // UTF-8 bytes, upper-case hex (2.1)
        {"\xE2\x82\xAC", "%E2%82%AC"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ZKUtility::URLEscapeValue(c.input), c.expected) << c.input;
}

// Here & and = pass through, so a value that contains them would still split the query; such a
// value needs URLEscapeValue.
TEST(ZKUtilityUrl, WholeUriEscapingKeepsReservedCharacters) {
    const TextCase cases[] = {
        {"https://example.org/a b?q=1&r=\xC3\xA9#top", "https://example.org/a%20b?q=1&r=%C3%A9#top"},
        {":/?#[]@!$&'()*+,;=", ":/?#[]@!$&'()*+,;="},
        {"<>\"{}|\\^`", "%3C%3E%22%7B%7D%7C%5C%5E%60"},
        {"50%", "50%25"},
        {"line\nbreak", "line%0Abreak"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZKUtility::URLEscape(c.input), c.expected) << c.input;
}

TEST(ZKUtilityNumbers, GroupingIsTheSameUnderACommaLocale) {
    // Holds the comma locale for the rest of this test.
    const CommaLocale comma;
    std::ostringstream localeCheck;
    localeCheck.imbue(std::locale());
    localeCheck << 1234.5;
    // Without this check the test could pass under a plain locale and prove nothing.
    ASSERT_EQ(localeCheck.str(), "1.234,5") << "the comma locale did not take";

    EXPECT_EQ(ZKUtility::NumberWithCommas(0), "0");
    EXPECT_EQ(ZKUtility::NumberWithCommas(999), "999");
    EXPECT_EQ(ZKUtility::NumberWithCommas(1000), "1,000");
    EXPECT_EQ(ZKUtility::NumberWithCommas(1234567), "1,234,567");
    EXPECT_EQ(ZKUtility::NumberWithCommas(-1234567), "-1,234,567");
    // The positive counterpart of INT_MIN does not fit an int, so the digits cannot come from
    // simply negating the value.
    EXPECT_EQ(ZKUtility::NumberWithCommas(INT_MIN), "-2,147,483,648");
    EXPECT_EQ(ZKUtility::NumberWithCommas(100000), "100,000");

    EXPECT_EQ(ZKUtility::FormatNumber(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(ZKUtility::FormatNumber(0.375, 3), "0.375");
    // The digit count is exact rather than a maximum: missing decimals are filled with zeros.
    EXPECT_EQ(ZKUtility::FormatNumber(0.5, 3), "0.500");
}

// Differs from ZKUtility::Round, which sends 2.5 to 2. The value 0.125 is exact in binary and so a
// true midpoint. Rounding comes before grouping, since 999999.5 gains a digit and a comma.
TEST(ZKUtilityNumbers, FloatTextsRoundMidpointsAwayFromZero) {
    EXPECT_EQ(ZKUtility::FormatNumber(2.5, 0), "3");
    EXPECT_EQ(ZKUtility::FormatNumber(-2.5, 0), "-3");
    EXPECT_EQ(ZKUtility::FormatNumber(1234.4, 0), "1,234");
    EXPECT_EQ(ZKUtility::FormatNumber(999999.5, 0), "1,000,000");
    EXPECT_EQ(ZKUtility::FormatNumber(0.125, 2), "0.13");
    // A negative value that rounds to nothing shows no sign.
    EXPECT_EQ(ZKUtility::FormatNumber(-0.4, 0), "0");
    // Larger than a 64-bit integer can hold, so the digits must not pass through one.
    EXPECT_EQ(ZKUtility::FormatNumber(1e20, 0), "100,000,000,000,000,000,000");
}

// Three forms are tried in turn: the full name, then the first word with the initial of the
// second, then the first letters cut at the length. "Anna Berg" has 9 letters and fits 9; at 8 it
// becomes "Anna B.", which has 7. A cut may end in a blank, as the four-letter case shows.
TEST(ZKUtilityNames, ShortenName) {
    struct Case {
        const char* name;
        int length;
        const char* expected;
    };
    const Case cases[] = {
        {"Anna Berg", 9, "Anna Berg"},
        {"Anna Berg", 8, "Anna B."},
        {"Alexandra Berg", 6, "Alexan"},   // "Alexandra B." does not fit either
        {"Anna  Berg", 8, "Anna B."},      // a second blank is not the second word
        {"Alexandra", 4, "Alex"},          // no second word: the first letters
        {"Anna ", 3, "Ann"},
        {"Zo\xC3\xAB Smith", 4, "Zo\xC3\xAB "},  // four letters, not four bytes
        {"\xC3\x89mile Zola", 8, "\xC3\x89mile Z."},
        {"Anna", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ZKUtility::ShortenName(c.name, c.length), c.expected) << c.name;
}

// A width of 0 returns the text untouched, without the closing line break. In "   abcdef" at width
// 4 the leading blanks yield an empty first line, are then skipped, and the rest is cut into
// "abcd" and "ef".
TEST(ZKUtilityWrap, BreaksAtBlanksAndEndsEveryLine) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"the quick brown fox", 10, "the quick\nbrown fox\n"},
        {"the quick brown fox", 0, "the quick brown fox"},
        {"abcdefghij", 4, "abcd\nefgh\nij\n"},          // no blank: cut at the width
        {"one\n\ntwo", 10, "one\n\ntwo\n"},             // an empty line stays
        {"a    b", 2, "a\nb\n"},                        // blanks after a piece are skipped
        {"   abcdef", 4, "\nabcd\nef\n"},
        {"", 5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ZKUtility::WordWrap(c.text, c.width), c.expected) << c.text;
}

TEST(ZKUtilityWrap, BreakLineCountsUpToTheLastLetterBeforeTheBlanks) {
    EXPECT_EQ(ZKUtility::BreakLine("the quick brown", 0, 10), 9);
    EXPECT_EQ(ZKUtility::BreakLine("abcdefgh", 0, 4), 4);
    EXPECT_EQ(ZKUtility::BreakLine("   abcdef", 0, 4), 0);
    // It breaks at the blank although the whole text would fit in 40, so a caller must keep a
    // fitting rest whole by itself.
    EXPECT_EQ(ZKUtility::BreakLine("ab cd", 0, 40), 2);  // looks no further than the text
}

}  // namespace
