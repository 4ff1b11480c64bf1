/*
 * Checks that audio components can be described in JSON, from the fields of a template to the
 * sound of its copies. SetUp registers the component types and writes a real WAV file under a
 * temporary resource root, so that clip paths in the JSON can be resolved. Build turns JSON into a
 * template tree, which stays silent and without callbacks; Instantiate makes the live copy that
 * plays. The error cases go through the same Build and look at the text of the LoadError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ObjectLoader.h"
#include "support/TempFolder.h"

namespace audiotest {
namespace {

// Builds an object tree from template JSON, as scene files are read.
class AudioFieldsTest : public AudioTest {
protected:
    // Types are registered before a test builds JSON that names them, and the file is complete
    // before the root is set.
    void SetUp() override {
        AudioTest::SetUp();
        engine::RegisterAudioComponents();
        root_ = folder_.Path();
        std::filesystem::create_directories(root_ / "Sounds");
        auto clip = SineClip(440.0f, 0.5f);
        WriteWav(root_ / "Sounds/Hum.wav", clip->Data());
        engine::Resources::SetRoots({root_});
    }
    void TearDown() override {
        AudioTest::TearDown();
    }
    static void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
        std::ofstream out(file, std::ios::binary);
        // Writes the first bytes of v as they lie in memory, which is the order WAV wants on a
        // little-endian machine. It can write up to 4 bytes.
        auto put = [&](std::uint32_t v, int bytes) { out.write(reinterpret_cast<const char*>(&v), bytes); };
        const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        // The header is 44 bytes long, and the RIFF size leaves out its own first 8, hence 36 plus
        // the samples.
        put(36 + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(kRate, 4);
        // Bytes per second for one channel of two-byte samples; the 2 that follows is the size of
        // a frame.
        put(kRate * 2, 4);
        put(2, 2);
        put(16, 2);
        out.write("data", 4);
        put(dataBytes, 4);
        out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    }
    // References are resolved after the whole tree exists, as a second step. The returned pointer
    // keeps the template alive once the loader is gone, and the loader's file name is what error
    // messages quote.
    static std::shared_ptr<engine::GameObject> Build(const nlohmann::json& object) {
        engine::ObjectLoader loader("test.json");
        auto root = loader.BuildRoot(object);
        loader.ResolveReferences();
        return root;
    }
    testsupport::TempFolder folder_{"vellora-audio-fields"};
    std::filesystem::path root_;
};

TEST_F(AudioFieldsTest, EveryFieldIsReadAndPlayOnAwakeStartsTheCopy) {
    auto tree = Build(nlohmann::json::parse(R"({
        "name": "Radio",
        "components": [
            {"type": "AudioSource", "clip": "Sounds/Hum", "loop": true, "volume": 0.5, "pitch": 1.5,
             "mute": false, "playOnAwake": true},
            {"type": "AudioLowPassFilter", "cutoffFrequency": 800}
        ]})"));
    auto* templ = tree->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(templ);
    EXPECT_FALSE(templ->IsPlaying()) << "a template is outside the world";
    ASSERT_TRUE(templ->Clip());
    // The field goes through the same cache as Load, so both give the very same clip.
    EXPECT_EQ(templ->Clip(), engine::AudioClip::Load("Sounds/Hum"));
    EXPECT_TRUE(templ->Loop());
    EXPECT_FLOAT_EQ(templ->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(templ->Pitch(), 1.5f);
    EXPECT_FALSE(templ->Mute());
    EXPECT_FLOAT_EQ(tree->GetComponent<engine::AudioLowPassFilter>()->CutoffFrequency(), 800.0f);

    engine::GameObject* radio = engine::Instantiate(tree.get());
    auto* source = radio->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    // Volume 0.5 halves the 0.2 amplitude to 0.1, a mean square of about 0.005. Pitch 1.5 moves
    // the tone from 440 to 660 Hz, still below the 800 Hz cutoff, so the level stays well above
    // this bound.
    EXPECT_GT(Energy(Render(0.2f)), 1e-4);
    engine::Instantiate(tree.get());
    EXPECT_TRUE(source->IsPlaying()) << "a second copy has its own device source";
}

TEST_F(AudioFieldsTest, AListenerIsKnownByName) {
    auto tree = Build(nlohmann::json::parse(R"({"name": "Main Camera", "components": [{"type": "AudioListener"}]})"));
    engine::GameObject* camera = engine::Instantiate(tree.get());
    EXPECT_EQ(engine::AudioListener::Active(), camera->GetComponent<engine::AudioListener>());
    engine::Destroy(camera);
    // The active listener is cleared when the destroyed camera goes at the end of the frame.
    Frames(1);
    EXPECT_EQ(engine::AudioListener::Active(), nullptr);
}

// The name labels the test, and says is a part of the message that must point to the fault.
struct BadField {
    const char* name;
    const char* json;
    const char* says;
};

// The fixture is already a gtest Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AudioFieldErrors : public AudioFieldsTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(AudioFieldErrors, NameTheFieldAndTheFault) {
    try {
        Build(nlohmann::json::parse(GetParam().json));
        FAIL() << "accepted";
    } catch (const engine::LoadError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("test.json"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().says), std::string::npos) << what;
    }
}

// A missing sound is an error here, although AudioClip::Load gives null for one: a scene that
// names a clip must get it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioFieldErrors,
    ::testing::Values(
        BadField{"MissingClip", R"({"name": "A", "components": [{"type": "AudioSource", "clip": "Sounds/Missing"}]})",
                 "no sound at 'Sounds/Missing'"},
        BadField{"ClipNotAPath", R"({"name": "A", "components": [{"type": "AudioSource", "clip": 3}]})",
                 "resource path of a sound"},
        BadField{"VolumeNotANumber", R"({"name": "A", "components": [{"type": "AudioSource", "volume": "loud"}]})",
                 "volume"}),
    // Names that stay the same between listing and running the tests.
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace audiotest
