/*
 * Checks how sound files become clips, first from bytes in memory and then from files on disk.
 * MakeWav turns a WavLayout into the bytes of a WAV file, and the decoder tests feed those bytes,
 * whole, cut short or patched, to DecodeWav. ClipLoadTest writes such files into a temporary
 * resource root and goes through AudioClip::Load, which adds caching, unloading and error messages
 * that carry the file name. Offsets used to cut or patch a file count on the layout without the
 * extra chunk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "support/TempFolder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/FieldTraits.h"
#include "engine/resources/Resources.h"

namespace audiotest {
namespace {

// The defaults describe 16-bit mono integer PCM at 22050 Hz, so a test sets just the fields it is
// about. The fields go into the header unchecked, which lets a test describe formats the decoder
// must refuse.
struct WavLayout {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::vector<unsigned char> data;
    bool extraChunk = false;
};

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is stored as 0x34, 0x12.
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// The body is built first because the RIFF size has to count what follows it, the WAVE tag
// included. Without the extra chunk the format fields take bytes 20 to 35, the data tag starts at
// 36, its size at 40 and the samples at 44. The extra chunk moves the last three on by 12 bytes.
std::vector<unsigned char> MakeWav(const WavLayout& layout) {
    std::vector<unsigned char> body;
    PutTag(body, "WAVE");
    if (layout.extraChunk) {
        // An odd-sized chunk before the format: readers must skip it and its pad byte.
        PutTag(body, "LIST");
        // The size says 3 although 4 bytes follow, because the pad byte is not counted.
        Put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    PutTag(body, "fmt ");
    Put32(body, 16);
    Put16(body, layout.format);
    Put16(body, layout.channels);
    Put32(body, layout.rate);
    // Bytes in one frame over both or more channels: 2 channels of 16 bits give 4. The 4-bit case
    // gives 4 / 8 = 0, which does no harm as that file is to be refused for its format.
    const std::uint16_t block = static_cast<std::uint16_t>(layout.channels * layout.bits / 8);
    Put32(body, layout.rate * block);
    Put16(body, block);
    Put16(body, layout.bits);
    PutTag(body, "data");
    Put32(body, static_cast<std::uint32_t>(layout.data.size()));
    body.insert(body.end(), layout.data.begin(), layout.data.end());
    std::vector<unsigned char> out;
    PutTag(out, "RIFF");
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Eight-bit samples are unsigned with silence at 128, so each becomes (v - 128) * 256: 0 gives
// -32768, 128 gives 0 and 255 gives 127 * 256 = 32512.
TEST(WavDecoder, ReadsEightBitMonoAsCentredSixteenBit) {
    WavLayout layout;
    layout.bits = 8;
    layout.data = {0, 128, 255};
    layout.extraChunk = true;
    const engine::WavData wav = engine::DecodeWav(MakeWav(layout));
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.frequency, 22050);
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{-32768, 0, 32512}));
}

TEST(WavDecoder, ReadsSixteenBitStereoInterleaved) {
    WavLayout layout;
    layout.channels = 2;
    layout.rate = 44100;
    // Two frames, low byte first: 1 and -1, then the two ends of the 16-bit range, which would
    // expose a wrong sign or byte order.
    layout.data = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F};
    const engine::WavData wav = engine::DecodeWav(MakeWav(layout));
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{1, -1, -32768, 32767}));
}

// One file to be refused. The name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores; says is a piece of the expected message.
struct BadWav {
    const char* name;
    WavLayout layout;
    std::size_t cutTo;  // 0: keep the whole file
    const char* says;
};

class WavRejection : public ::testing::TestWithParam<BadWav> {};

TEST_P(WavRejection, SaysWhatIsWrong) {
    auto bytes = MakeWav(GetParam().layout);
    if (GetParam().cutTo) bytes.resize(GetParam().cutTo);
    try {
        engine::DecodeWav(bytes);
        FAIL() << "accepted";
    } catch (const engine::WavFormatError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

// Twelve zero bytes make whole frames for the 16-, 24- and 32-bit layouts used here, so those
// cases fail for their format and not for a ragged end.
WavLayout With(std::uint16_t format, std::uint16_t channels, std::uint16_t bits) {
    WavLayout layout;
    layout.format = format;
    layout.channels = channels;
    layout.bits = bits;
    layout.data.assign(12, 0);
    return layout;
}

// The full file is 56 bytes. Cutting at 50 leaves 6 of the 12 sample bytes, cutting at 36 ends it
// right after the format chunk, and cutting at 8 removes even the WAVE tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavRejection,
    ::testing::Values(BadWav{"float", With(3, 1, 32), 0, "not integer PCM"},
                      BadWav{"adpcm", With(2, 1, 4), 0, "not integer PCM"},
                      BadWav{"bits24", With(1, 1, 24), 0, "24-bit"},
                      BadWav{"channels6", With(1, 6, 16), 0, "6 channels"},
                      BadWav{"truncated", With(1, 1, 16), 50, "truncated"},
                      BadWav{"noData", With(1, 1, 16), 36, "no sample data"},
                      BadWav{"notRiff", With(1, 1, 16), 8, "not a RIFF/WAVE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecoder, RejectsAHugeChunkSizeWithoutReadingPastTheEnd) {
    auto bytes = MakeWav(With(1, 1, 16));
    // Added to the data offset 44 in 32 bits, this size wraps round to 28, so a bounds check done
    // that way would let it pass.
    const std::uint32_t huge = 0xFFFFFFF0u;
    std::memcpy(bytes.data() + 40, &huge, 4);  // the data chunk's size
    EXPECT_THROW(engine::DecodeWav(bytes), engine::WavFormatError);
}

// A resource folder of its own, with a few sound files in it.
class ClipLoadTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        root_ = folder_.Path();
        std::filesystem::create_directories(root_ / "Sounds");
        WavLayout good;
        // 4410 bytes are 2205 mono samples, a tenth of a second at 22050 Hz. Each sample is
        // 0x1010, a constant level of about 0.125, so the sound has no quiet gaps.
        good.data.assign(2 * 2205, 0x10);
        Write("Sounds/Beep.wav", MakeWav(good));
        Write("Sounds/Broken.wav", MakeWav(With(3, 1, 32)));
        engine::Resources::SetRoots({root_});
    }
    void TearDown() override {
        AudioTest::TearDown();
    }
    void Write(const std::string& path, const std::vector<unsigned char>& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be loaded at once. The folder must exist already, as a stream does not
        // create one.
        std::ofstream(root_ / path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                           static_cast<std::streamsize>(bytes.size()));
    }
    testsupport::TempFolder folder_{"vellora-audio"};
    std::filesystem::path root_;
};

TEST_F(ClipLoadTest, LoadsByPathSharesTheClipAndDropsItWhenUnused) {
    auto clip = engine::AudioClip::Load("Sounds/Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_EQ(clip->Samples(), 2205);
    EXPECT_NEAR(clip->Length(), 0.1f, 1e-4f);
    EXPECT_EQ(engine::AudioClip::Load("Sounds/Beep"), clip);

    engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(engine::AudioClip::IsLoaded("Sounds/Beep")) << "still held";
    // The weak pointer shows that the clip itself is gone, not just its cache entry.
    std::weak_ptr<engine::AudioClip> weak = clip;
    clip.reset();
    engine::Resources::UnloadUnusedAssets();
    EXPECT_FALSE(engine::AudioClip::IsLoaded("Sounds/Beep"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(ClipLoadTest, AMissingFileIsNoneAndABadOneNamesItself) {
    EXPECT_EQ(engine::AudioClip::Load("Sounds/Nothing"), nullptr);
    // A path that climbs out of the root counts as missing and gives null too, while a file that
    // exists but can't be decoded throws.
    EXPECT_EQ(engine::AudioClip::Load("../Sounds/Beep"), nullptr);
    try {
        engine::AudioClip::Load("Sounds/Broken");
        FAIL() << "accepted";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.wav"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not integer PCM"), std::string::npos) << e.what();
    }
    // A failed load must leave no entry behind in the cache.
    EXPECT_FALSE(engine::AudioClip::IsLoaded("Sounds/Broken"));
}

TEST_F(ClipLoadTest, ALoadedClipPlaysAtItsOwnRate) {
    auto* source = MakeSource(engine::AudioClip::Load("Sounds/Beep"));
    source->Play();
    // 2205 frames at 22050 Hz last a tenth of a second at the device's rate too.
    const auto out = Render(0.2f);
    EXPECT_NEAR(static_cast<double>(SoundingFrames(out, 1e-4f)), 0.1 * kRate, 0.01 * kRate);
}

}  // namespace
}  // namespace audiotest
