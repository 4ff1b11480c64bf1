/*
 * Saves a small sample type as XML files and as JSON text, and checks that it comes back unchanged
 * and that bad input gives no value instead of a partly filled one. The type joins in through
 * hooks: an XmlTraits specialisation for XmlSerializer and a to_json/from_json pair for
 * JsonHelper. Some tests run under a locale with a decimal comma, because stored numbers must not
 * depend on the machine's language. The file tests also check that a failed write leaves the
 * earlier file as it was.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/util/CommaLocale.h"
#include "foundation/util/JsonHelper.h"
#include "foundation/util/XmlSerializer.h"

namespace {

// Has a string, an integer, both floating-point widths and a bool. The defaulted comparison is
// exact, so a round trip that loses the last bit of a float fails.
struct Options {
    std::string name;
    int runs = 0;
    float volume = 0.0f;
    double speed = 0.0;
    bool muted = false;
    bool operator==(const Options&) const = default;
};

// nlohmann finds this pair by argument-dependent lookup, so both must stay in the same namespace
// as Options.
void to_json(nlohmann::json& j, const Options& o) {
    j = {{"name", o.name}, {"runs", o.runs}, {"volume", o.volume}, {"speed", o.speed}, {"muted", o.muted}};
}
void from_json(const nlohmann::json& j, Options& o) {
    // at() throws when a key is missing, unlike value() with a default, so an incomplete object
    // cannot pass as a valid one.
    j.at("name").get_to(o.name);
    j.at("runs").get_to(o.runs);
    j.at("volume").get_to(o.volume);
    j.at("speed").get_to(o.speed);
    j.at("muted").get_to(o.muted);
}

}  // namespace

// A specialisation must be declared in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after.
template <>
struct XmlTraits<Options> {
    static constexpr const char* Root = "Options";
    static void Write(const Options& o, pugi::xml_node node) {
        XmlFields::Write(node, "name", o.name);
        XmlFields::Write(node, "runs", o.runs);
        XmlFields::Write(node, "volume", o.volume);
        XmlFields::Write(node, "speed", o.speed);
        XmlFields::Write(node, "muted", o.muted);
        // Gives the tests a failure on demand, raised after the fields have been written to the
        // node.
        if (o.name == "throw") throw std::runtime_error("refused");
    }
    static bool Read(Options& o, const pugi::xml_node& node) {
        // The chain stops at the first field that cannot be read and answers false; the fields
        // after it keep their old values.
        return XmlFields::Read(node, "name", o.name) && XmlFields::Read(node, "runs", o.runs) &&
               XmlFields::Read(node, "volume", o.volume) && XmlFields::Read(node, "speed", o.speed) &&
               XmlFields::Read(node, "muted", o.muted);
    }
};

namespace {

class XmlSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so different tests do not share files.
        dir_ = std::filesystem::temp_directory_path() /
               ("vellora-xml-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void WriteRaw(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
    std::string ReadRaw(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir_;
};

// Chosen to be awkward: a UTF-8 letter, characters that XML must escape, an integer that a locale
// could split with thousands separators, and 0.1f, which has no exact binary form.
const Options kSample{"Zo\xC3\xAB <&> \"quoted\"", 1234567, 0.1f, 0.375, true};

TEST_F(XmlSerializerTest, RoundTripsExactlyUnderACommaLocale) {
    // Stays alive to the end of the test, so both the writing and the reading happen under the
    // comma locale.
    const CommaLocale comma;
    const auto path = dir_ / "options.xml";
    ASSERT_TRUE(XmlSerializer<Options>::Serialize(kSample, path));
    // The round trip alone would also pass if both sides used a comma, so the text itself is
    // checked for a point and for the short form 0.1.
    EXPECT_NE(ReadRaw(path).find("<volume>0.1</volume>"), std::string::npos) << ReadRaw(path);
    const auto back = XmlSerializer<Options>::Deserialize(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, kSample);
}

TEST_F(XmlSerializerTest, AMissingFileReadsAsNoneAndIsNotMade) {
    const auto path = dir_ / "absent.xml";
    EXPECT_FALSE(XmlSerializer<Options>::Deserialize(path).has_value());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(XmlSerializerTest, UnreadableFilesReadAsNone) {
    // Each text breaks one thing. "12x" and "0,5" start with valid digits, so a parser that stops
    // at the first odd character would accept them as 12 and 0; the whole text has to be a number.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"truncated", "<?xml version=\"1.0\"?><Options><name>a</name><runs>1"},
        {"other root", "<Settings><name>a</name></Settings>"},
        {"missing field", "<Options><name>a</name><runs>1</runs></Options>"},
        {"comma decimal", "<Options><name>a</name><runs>1</runs><volume>0,5</volume><speed>1</speed>"
                          "<muted>false</muted></Options>"},
        {"bad number", "<Options><name>a</name><runs>12x</runs><volume>1</volume><speed>1</speed>"
                       "<muted>false</muted></Options>"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        const auto path = dir_ / "bad.xml";
        // Opening the stream truncates the file, so nothing of the previous case remains in it.
        WriteRaw(path, c.text);
        EXPECT_FALSE(XmlSerializer<Options>::Deserialize(path).has_value()) << c.name;
    }
}

TEST_F(XmlSerializerTest, AFailedWriteAnswersFalseAndKeepsTheOldFile) {
    const auto path = dir_ / "options.xml";
    ASSERT_TRUE(XmlSerializer<Options>::Serialize(kSample, path));
    Options refused = kSample;
    // This name makes XmlTraits::Write throw, and Serialize has to turn that into false.
    refused.name = "throw";
    EXPECT_FALSE(XmlSerializer<Options>::Serialize(refused, path));
    const auto back = XmlSerializer<Options>::Deserialize(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, kSample);
    // The side file with the ".writing" suffix must not remain after a failed write.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "options.xml.writing"));
}

TEST_F(XmlSerializerTest, AnUnwritablePlaceAnswersFalse) {
    EXPECT_FALSE(XmlSerializer<Options>::Serialize(kSample, dir_ / "no-such-folder" / "options.xml"));
    // Here the target path is itself a folder, which must be refused and not replaced.
    std::filesystem::create_directories(dir_ / "a-folder");
    EXPECT_FALSE(XmlSerializer<Options>::Serialize(kSample, dir_ / "a-folder"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "a-folder"));
}

TEST(JsonHelperTest, SlotsRoundTripUnderACommaLocale) {
    const CommaLocale comma;
    // 1e-5 may be written with an exponent, and -1 checks the sign; the kSample values cover
    // escaping and rounding.
    const std::vector<Options> items = {kSample, {"second", -1, 2.5f, 1e-5, false}};
    const std::string text = JsonHelper::ToJson(items);
    // rfind with position 0 can match at the start alone, so this asks whether the text begins
    // with the slots wrapper.
    EXPECT_EQ(text.rfind("{\"slots\":[", 0), 0u) << text;
    const auto back = JsonHelper::FromJson<Options>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, items);
}

TEST(JsonHelperTest, TextsThatAreNotSlotsOfTheTypeFail) {
    // In order: text cut short, an array at the top, an element without all its fields, and slots
    // that are an object instead of an array.
    EXPECT_FALSE(JsonHelper::FromJson<Options>("{\"slots\":[").has_value());
    EXPECT_FALSE(JsonHelper::FromJson<Options>("[1,2]").has_value());
    EXPECT_FALSE(JsonHelper::FromJson<Options>("{\"slots\":[{\"name\":\"a\"}]}").has_value());
    EXPECT_FALSE(JsonHelper::FromJson<Options>("{\"slots\":{}}").has_value());
    // An object without "slots" is not an error: it gives an empty list, which callers can tell
    // from a failure.
    const auto none = JsonHelper::FromJson<Options>("{\"other\":1}");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    // Plain ints need no conversion functions, and their order is kept.
    const auto ints = JsonHelper::FromJson<int>("{\"slots\":[3,1,2]}");
    ASSERT_TRUE(ints.has_value());
    EXPECT_EQ(*ints, (std::vector<int>{3, 1, 2}));
}

}  // namespace
