/*
 * Checks how the spatial blend decides between a sound heard whole in both channels and one placed
 * in the world. The fixture puts a listener at the origin, and its helpers play one tone at a
 * time, run a frame so that positions reach the device, render 0.2 s and stop the source again.
 * NearbyEnergy gives the plain level with which the far source is compared, both as a clip and as
 * a one-shot. The last test reads the same setting from scene JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectLoader.h"

namespace audiotest {
namespace {

// A listener at the origin and a tone far off to its right: a 2D source is heard whole and in the
// middle, a positional one quieter and on the right.
class SpatialBlendTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        engine::GameObject::Create("Main Camera")->AddComponent<engine::AudioListener>();
    }
    // Left and right energy of a tone played (as the source's clip or as a one-shot) 20 units
    // to the listener's right.
    std::pair<double, double> HeardFarRight(float blend, bool oneShot) {
        // For a one-shot the source has no clip of its own, so what is heard can come from
        // PlayOneShot alone.
        auto* source = MakeSource(oneShot ? nullptr : SineClip(440.0f, 1.0f));
        source->SetSpatialBlend(blend);
        source->transform()->SetPosition({20.0f, 0.0f, 0.0f});
        if (oneShot) {
            source->PlayOneShot(SineClip(440.0f, 1.0f));
        } else {
            source->Play();
        }
        Frames(1);
        const auto out = Render(0.2f);
        // Stop ends one-shots as well, so the next measurement starts from silence.
        source->Stop();
        // The first 50 ms are left out because a change is eased in over a mix.
        return {Energy(out, kRate / 20, kRate / 5, 0), Energy(out, kRate / 20, kRate / 5, 1)};
    }
    // Uses the default blend and leaves the source at the origin, where the listener is. The
    // result is the mean over both channels.
    double NearbyEnergy() {
        auto* source = MakeSource(SineClip(440.0f, 1.0f));
        source->Play();
        Frames(1);
        const auto out = Render(0.2f);
        source->Stop();
        return Energy(out, kRate / 20, kRate / 5);
    }
};

TEST_F(SpatialBlendTest, NewSourcesAre2DAndHeardWholeWhereverTheyAre) {
    // Reads the default from a bare component that belongs to no object.
    EXPECT_FLOAT_EQ(engine::AudioSource().SpatialBlend(), 0.0f);
    const double reference = NearbyEnergy();
    for (const bool oneShot : {false, true}) {
        const auto [left, right] = HeardFarRight(0.0f, oneShot);
        EXPECT_NEAR(left, right, 0.05 * right) << "one-shot " << oneShot;
        // The reference is a mean of two channels, so the sum of left and right should be twice as
        // much, within five percent.
        EXPECT_NEAR(left + right, 2.0 * reference, 0.1 * reference) << "one-shot " << oneShot;
    }
}

TEST_F(SpatialBlendTest, PositionalSourcesArePannedAndFadeWithDistance) {
    const double reference = NearbyEnergy();
    for (const bool oneShot : {false, true}) {
        const auto [left, right] = HeardFarRight(1.0f, oneShot);
        EXPECT_GT(right, 4.0 * left) << "one-shot " << oneShot;
        // An unplaced tone would give a sum of twice the reference. If amplitude falls as one over
        // distance, 20 units leave about 1/400 of the energy, far below this bound.
        EXPECT_LT(left + right, 0.1 * reference) << "one-shot " << oneShot;
    }
}

TEST_F(SpatialBlendTest, ChangingTheBlendMovesASoundAlreadyPlaying) {
    auto* source = MakeSource(SineClip(440.0f, 2.0f));
    source->SetSpatialBlend(1.0f);
    source->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    source->Play();
    Frames(1);
    const auto far = Render(0.2f);
    // No frame runs between this call and the render, so the setter itself has to reach the sound
    // that is playing.
    source->SetSpatialBlend(0.0f);
    const auto whole = Render(0.2f);
    EXPECT_GT(Energy(whole, kRate / 20, kRate / 5), 20.0 * Energy(far, kRate / 20, kRate / 5));
}

TEST_F(SpatialBlendTest, SceneFilesSetTheBlendAndLeaveIt2DByDefault) {
    engine::RegisterAudioComponents();
    engine::ObjectLoader loader("test.json");
    auto tree = loader.BuildRoot(nlohmann::json::parse(R"({"name": "Bus", "components": [
        {"type": "AudioSource", "spatialBlend": 1},
        {"type": "AudioSource", "spatialBlend": 7},
        {"type": "AudioSource"}]})"));
    loader.ResolveReferences();
    const auto sources = tree->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_FLOAT_EQ(sources[0]->SpatialBlend(), 1.0f);
    // The file says 7, which is brought down to the upper limit of 1.
    EXPECT_FLOAT_EQ(sources[1]->SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(sources[2]->SpatialBlend(), 0.0f);
    // GetComponent gives the first of the three sources, so the copy is expected to carry that
    // one's blend of 1.
    EXPECT_FLOAT_EQ(engine::Instantiate(tree.get())->GetComponent<engine::AudioSource>()->SpatialBlend(), 1.0f);
}

}  // namespace
}  // namespace audiotest
