// The runner's gear and the street's extras as shipped, loaded by the engine's loader and put to
// the use the game makes of them: the jetpack and magnet helmet on a character's bones, the
// shadow blobs, the hill-speed streaks, the pedestrians the figure manager makes, the car.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <tuple>

#include "app/Game.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "runner/HelmetController.h"
#include "runner/JetpackController.h"
#include "support/EngineFixture.h"
#include "world/Chav.h"
#include "world/ChavManager.h"
#include "world/PoolingManager.h"
#include "world/ResourcePaths.h"
#include "world/stCell.h"

namespace worldtest {
namespace {

using engine::GameObject;

// Both gear tests hang their gear on this one character.
constexpr const char* kCharacter = "Characters/New Characters/Lumesse 1";

// The corners start inside out, so the first renderer merged in sets both of them. With no
// renderer at all, lo stays above hi.
struct Box {
    glm::vec3 lo{std::numeric_limits<float>::max()};
    glm::vec3 hi{std::numeric_limits<float>::lowest()};
};

// The world box around every renderer under `root`.
Box BoundsOf(const GameObject* root) {
    Box box;
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        box.lo = glm::min(box.lo, r->WorldBounds().Min());
        box.hi = glm::max(box.hi, r->WorldBounds().Max());
    }
    return box;
}

// Position of a named part, searched for at any depth. A missing part fails the test but yields
// the origin, so the caller carries on without a null pointer; an ASSERT cannot be used in a
// function that returns a value.
glm::vec3 PartAt(const GameObject* root, const char* name) {
    const engine::Transform* part = root->transform()->FindDeep(name);
    EXPECT_NE(part, nullptr) << name;
    return part ? part->Position() : glm::vec3(0.0f);
}

class GearAndStreetTemplatesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllComponents();
    }
    // Loads a template and places one instance at the origin, so positions and bounds in the tests
    // can be read as offsets from it. The default turn is the identity, as glm takes w first. A
    // load that throws or finds nothing is recorded as a failure and gives null, so callers must
    // check the result before using it.
    GameObject* Make(const std::string& path, const glm::quat& turn = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        std::shared_ptr<GameObject> original;
        EXPECT_NO_THROW(original = engine::Resources::LoadTemplate(path)) << path;
        EXPECT_NE(original, nullptr) << path;
        return original ? engine::Instantiate(original.get(), glm::vec3(0.0f), turn) : nullptr;
    }
};

TEST_F(GearAndStreetTemplatesTest, JetpackHangsOnTheCharactersBackAndFiresBothFlames) {
    GameObject* character = Make(kCharacter);
    ASSERT_NE(character, nullptr);
    auto* jetpack = character->GetComponentInChildren<JetpackController>(true);
    ASSERT_NE(jetpack, nullptr);
    // Setup fetches the pack, hangs it on the character's bone and leaves it hidden; the checks up
    // to ShowJetpack cover that state.
    jetpack->Setup(character->transform());
    GameObject* pack = jetpack->Jetpack.Get();
    ASSERT_NE(pack, nullptr) << "the jetpack template did not load";
    EXPECT_EQ(pack->transform()->Parent(), jetpack->JetpackBone.Get());
    ASSERT_NE(jetpack->leftFlame.Get(), nullptr);
    ASSERT_NE(jetpack->rightFlame.Get(), nullptr);
    // Two flame fields that found the same child would pass the null checks, so they are compared
    // as well.
    EXPECT_NE(jetpack->leftFlame.Get(), jetpack->rightFlame.Get());
    EXPECT_FALSE(pack->ActiveSelf());

    jetpack->ShowJetpack();
    EXPECT_TRUE(pack->ActiveInHierarchy());
    // The cape gives way to the pack, as both sit on the back.
    EXPECT_FALSE(jetpack->Cape->ActiveSelf());
    // Nothing burns until the runner jumps.
    EXPECT_FALSE(jetpack->leftFlame->IsPlaying());
    jetpack->Jump();
    EXPECT_TRUE(jetpack->leftFlame->IsPlaying());
    EXPECT_TRUE(jetpack->rightFlame->IsPlaying());

    // Characters face +z: the tanks are behind the torso, one each side of the spine, and the
    // flames point down.
    const glm::vec3 spine = jetpack->JetpackBone->Position();
    // The midpoint of the two tanks has to fall on the spine, which holds only if they hang at
    // equal distances to either side.
    const glm::vec3 left = PartAt(pack, "TankL"), right = PartAt(pack, "TankR");
    EXPECT_LT(left.z, spine.z - 0.1f);
    EXPECT_NEAR((left.x + right.x) * 0.5f, spine.x, 0.01f);
    // Forward has unit length, so a y below -0.9 keeps the flame within about 26 degrees of
    // straight down.
    EXPECT_LT(jetpack->leftFlame->transform()->Forward().y, -0.9f);
}

TEST_F(GearAndStreetTemplatesTest, MagnetHelmetStandsUpOnTheHeadWhenLaidDownAsTheRunnerMakesIt) {
    GameObject* character = Make(kCharacter);
    ASSERT_NE(character, nullptr);
    auto* helmets = character->GetComponentInChildren<HelmetController>(true);
    ASSERT_NE(helmets, nullptr);
    // The helmet is made lying down, turned -90 degrees about x. The checks below run after Setup
    // has attached it to the bone, so they show that this turn and the bone's own together leave
    // it upright.
    GameObject* magnet = Make("Runner/MagnetHelmet", engine::Transform::Euler(glm::vec3(-90.0f, 0.0f, 0.0f)));
    ASSERT_NE(magnet, nullptr);
    ASSERT_FALSE(magnet->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    // The first helmet is left null, so Setup has to cope with a runner who has just the magnet
    // one.
    helmets->Setup(nullptr, magnet, character->transform());
    EXPECT_EQ(magnet->transform()->Parent(), helmets->HelmetBone.Get());
    EXPECT_FALSE(magnet->ActiveSelf());

    helmets->ShowMagnetHelmet();
    EXPECT_TRUE(magnet->ActiveInHierarchy());
    const glm::vec3 head = helmets->HelmetBone->Position();
    const glm::vec3 dome = PartAt(magnet, "Dome");
    // Heights are compared in order: head bone, then dome at least 0.1 above it, then the magnet
    // tip above the dome. A helmet still lying on its side or upside down would break that order.
    EXPECT_GT(dome.y, head.y + 0.1f);
    EXPECT_NEAR(dome.z, head.z, 0.05f);
    EXPECT_GT(PartAt(magnet, "MagnetTipL").y, dome.y);
    // The band crosses the forehead, at the front.
    EXPECT_GT(PartAt(magnet, "Band").z, head.z + 0.08f);
}

// Runs the same checks on the runner's shadow and on the pedestrians' one.
class ShadowTemplateTest : public GearAndStreetTemplatesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShadowTemplateTest, IsADarkSeeThroughBlobLyingFlat) {
    GameObject* shadow = Make(GetParam());
    ASSERT_NE(shadow, nullptr);
    const auto parts = shadow->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(parts.empty());
    for (engine::MeshRenderer* part : parts) {
        const engine::Material* material = part->SharedMaterial().get();
        ASSERT_NE(material, nullptr);
        EXPECT_TRUE(material->Transparent());
        EXPECT_LT(material->Color().a, 0.5f);
        // The brightest channel is tested, so a strongly tinted blob fails just as a pale one
        // does.
        EXPECT_LT(std::max({material->Color().r, material->Color().g, material->Color().b}), 0.2f);
    }
    const Box box = BoundsOf(shadow);
    // Flat means under 0.02 thick, and the blob must rest at ground height. The width check keeps
    // an empty or tiny mesh from passing.
    EXPECT_LT(box.hi.y - box.lo.y, 0.02f);
    EXPECT_GT(box.hi.x - box.lo.x, 0.4f);
    EXPECT_NEAR(box.lo.y, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shadows, ShadowTemplateTest,
                         ::testing::Values("Runner/Shadow", ResourcePaths::PedestrianShadow));

TEST_F(GearAndStreetTemplatesTest, HillSpeedStreaksStartWhenShownAndRushBackPastTheRunner) {
    GameObject* particles = Make("Runner/HillSpeedParticles");
    ASSERT_NE(particles, nullptr);
    // Switched off and on again so that the activation itself is what has to start the systems, as
    // it does when the streaks are shown in play.
    particles->SetActive(false);
    const auto systems = particles->GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_FALSE(systems.empty());
    particles->SetActive(true);
    for (engine::ParticleSystem* system : systems) {
        EXPECT_TRUE(system->IsPlaying());
        // Characters face +z, so streaks heading for -z rush toward the runner and past.
        EXPECT_LT(system->transform()->Forward().z, -0.9f);
        EXPECT_GT(system->transform()->Position().z, 1.0f) << "streaks start ahead of the runner";
        // A tenth of a second must be enough for particles to appear; a slow start would leave the
        // effect blank when it is shown.
        system->Simulate(0.1f);
        ASSERT_GT(system->ParticleCount(), 0);
    }
}

TEST_F(GearAndStreetTemplatesTest, PedestriansAreFiveDistinctFiguresFacingTheRunnerWithTheirShadow) {
    GameObject::Create("Pools")->AddComponent<PoolingManager>();
    auto* figures = GameObject::Create("Pedestrians")->AddComponent<ChavManager>();
    ASSERT_EQ(figures->ChavTemplates.size(), 5u);
    // Equal colours collapse into one entry, so five entries at the end mean that no two figures
    // share a body colour.
    std::set<std::tuple<float, float, float>> tops;
    for (int i = 0; i < 5; ++i) {
        Chav* chav = figures->InstantiateNewChav(i);
        ASSERT_NE(chav, nullptr) << ResourcePaths::Pedestrians[i];
        EXPECT_NE(chav->m_Renderer.Get(), nullptr);
        EXPECT_NE(chav->ShadowTemplate, nullptr);
        const Box box = BoundsOf(chav->gameObject());
        // Feet on the ground and a head between 1.5 and 2 units up: a figure with its origin at
        // the waist, or at the wrong scale, fails here.
        EXPECT_NEAR(box.lo.y, 0.0f, 0.02f);
        EXPECT_GT(box.hi.y, 1.5f);
        EXPECT_LT(box.hi.y, 2.0f);
        // The runner looks along +z, so a pedestrian who faces the runner has its eyes on the -z
        // side.
        EXPECT_LT(PartAt(chav->gameObject(), "EyeL").z, -0.1f) << "faces -z";
        const auto* body = chav->transform()->FindDeep("Body");
        ASSERT_NE(body, nullptr);
        const glm::vec4 top = body->gameObject()->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Color();
        tops.emplace(top.r, top.g, top.b);
    }
    EXPECT_EQ(tops.size(), 5u) << "each figure wears its own colour";
}

// Each figure is built of many parts; a retired one must vanish whole, and come back whole.
TEST_F(GearAndStreetTemplatesTest, ARetiredPedestrianHidesEveryPartAndShowsThemAllWhenReused) {
    GameObject::Create("Pools")->AddComponent<PoolingManager>();
    auto* figures = GameObject::Create("Pedestrians")->AddComponent<ChavManager>();
    stCell cell(glm::vec3(0.0f, 0.0f, 100.0f), enCellDir::North, enCellType::Run, nullptr);
    // Counts renderers that are enabled, wherever they sit below the figure. Retiring is judged by
    // this and not by whether the object is active.
    const auto enabledParts = [](Chav* chav) {
        int n = 0;
        for (auto* r : chav->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) n += r->Enabled() ? 1 : 0;
        return n;
    };
    figures->AddChav(&cell, 2);
    Chav* chav = figures->Chavs.at(0).Get();
    const int parts = static_cast<int>(chav->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true).size());
    // With a single part, a figure that hid just its first renderer would still pass.
    ASSERT_GT(parts, 1);
    EXPECT_EQ(enabledParts(chav), parts);

    // Despite its name this retires the figures without freeing them: the same pointer is read
    // again on the next line and after the reuse.
    figures->DestroyAll();
    EXPECT_EQ(enabledParts(chav), 0);
    figures->AddChav(&cell, 3);
    // The second figure has to be the retired instance. Were it a new one, the count below would
    // say nothing about parts being shown again.
    ASSERT_EQ(figures->Chavs.at(0).Get(), chav);
    EXPECT_EQ(enabledParts(chav), parts);
}

TEST_F(GearAndStreetTemplatesTest, CarStandsOnItsWheelsWithItsBonnetTowardMinusZ) {
    GameObject* car = Make(ResourcePaths::SceneryCar);
    ASSERT_NE(car, nullptr);
    const Box box = BoundsOf(car);
    EXPECT_NEAR(box.lo.y, 0.0f, 0.02f);
    EXPECT_GT(box.hi.z - box.lo.z, box.hi.x - box.lo.x) << "long along z";
    // Headlights beyond -1.5 and tail lights beyond +1.5 place the origin between the two ends and
    // make the car more than 3 units long, with its front toward an oncoming runner.
    EXPECT_LT(PartAt(car, "HeadlightL").z, -1.5f);
    EXPECT_GT(PartAt(car, "TaillightL").z, 1.5f);
}

}  // namespace
}  // namespace worldtest
