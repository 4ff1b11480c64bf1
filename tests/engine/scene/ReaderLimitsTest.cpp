#include <gtest/gtest.h>

#include <string>

#include "SceneFilesFixture.h"
#include "engine/scene/ObjectLoader.h"

using namespace engine;

namespace {

// Scene and template files that would walk the loader off the end of its stack: trees nested
// far deeper than any real file, and templates that start from themselves.
class ReaderLimitsTest : public scenetest::SceneFilesTest {};

// An object whose only child has an only child, and so on, `depth` levels down.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"name\":\"n\",\"children\":[";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

TEST_F(ReaderLimitsTest, DeepNestingIsRefusedByNameInsteadOfOverflowingTheStack) {
    EXPECT_NE(Load(NestedObjects(200000)).find("nested deeper than"), std::string::npos);
    // Deep lists in a field value are refused as they are read, whatever the field.
    std::string lists(200000, '[');
    lists += std::string(200000, ']');
    const std::string error = Load("{\"name\":\"a\",\"components\":[{\"type\":\"X\",\"v\":" + lists + "}]}");
    EXPECT_NE(error.find("nested deeper than 128 levels"), std::string::npos) << error;
    EXPECT_NE(error.find("s.json"), std::string::npos) << error;
}

TEST_F(ReaderLimitsTest, TheObjectBuilderRefusesDeepTreesHandedToItInMemory) {
    nlohmann::json tree = nlohmann::json::object();
    for (int i = 0; i < 200000; ++i) tree = nlohmann::json{{"name", "n"}, {"children", nlohmann::json::array({std::move(tree)})}};
    ObjectLoader loader("memory");
    try {
        loader.BuildRoot(tree);
        ADD_FAILURE() << "";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("objects nested deeper than 64 levels"), std::string::npos) << e.what();
    }
}

TEST_F(ReaderLimitsTest, TreesAsDeepAsTheLimitStillLoad) {
    EXPECT_EQ(Load(NestedObjects(40)), "");
}

TEST_F(ReaderLimitsTest, ATemplateStartingFromItselfIsRefusedWithTheChain) {
    Write("T/self", R"({"name":"Self","template":"T/self"})");
    Write("T/a", R"({"name":"A","children":[{"template":"T/b"}]})");
    Write("T/b", R"({"name":"B","template":"T/a"})");
    const std::string self = Load(R"({"template":"T/self"})");
    EXPECT_NE(self.find("T/self -> T/self"), std::string::npos) << self;
    const std::string pair = Load(R"({"template":"T/a"})");
    EXPECT_NE(pair.find("T/a -> T/b -> T/a"), std::string::npos) << pair;
    // Nothing of a refused chain is kept: the same file loads once the cycle is gone.
    Write("T/b", R"({"name":"B"})");
    EXPECT_EQ(Load(R"({"template":"T/a"})"), "");
}

TEST_F(ReaderLimitsTest, ALongChainOfDistinctTemplatesIsRefused) {
    for (int i = 0; i < 40; ++i) Write("T/c" + std::to_string(i), "{\"template\":\"T/c" + std::to_string(i + 1) + "\"}");
    Write("T/c40", "{}");
    const std::string error = Load(R"({"template":"T/c0"})");
    EXPECT_NE(error.find("more than 32 deep"), std::string::npos) << error;
}

}  // namespace
