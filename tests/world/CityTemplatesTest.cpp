// The city's shipped templates, loaded by the engine's loader and asked the questions the
// runner asks of them: its forward, sliding and ground rays, its point test and its rail probe.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/state/GameConstants.h"
#include "support/EngineFixture.h"
#include "world/KorrinObstacles.h"
#include "world/KorrinPowerups.h"
#include "world/ObstacleOverride.h"
#include "world/ResourcePaths.h"
#include "world/ZIZEnvironmentAssetData.h"
#include "world/ZIZEnvironmentManager.h"

namespace worldtest {
namespace {

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;

constexpr int Bit(int layer) { return 1 << layer; }

// The physics layers the track's objects share with the runner, its rays' masks and offsets.
struct Runner {
    static constexpr int WALKABLE_LAYER = 14, SLIDABLE_LAYER = 15, SPRING_LAYER = 16, RAMP_LAYER = 17;
    static constexpr int GRIND_SIDE_LAYER = 18, GRIND_LAYER = 19, BREAKABLE_LAYER = 13, UI_LAYER = 9;
    static constexpr int m_BreakableLayerMask = ~Bit(BREAKABLE_LAYER);
    static constexpr int m_ForwardCollisionMask =
        ~(Bit(UI_LAYER) | Bit(BREAKABLE_LAYER) | Bit(WALKABLE_LAYER) | Bit(RAMP_LAYER) | Bit(GRIND_SIDE_LAYER));
    static constexpr int m_SlidingCollisionMask = m_ForwardCollisionMask & ~(Bit(SLIDABLE_LAYER) | Bit(SPRING_LAYER));
    static constexpr int m_GrindCurveCheckCollisionMask = Bit(GRIND_LAYER);
    static constexpr float RAY_HEIGHT = 0.55f;
    static constexpr glm::vec3 PLAYER_RAY_OFFSET{0.0f, 0.1f, 0.05f};
    static constexpr glm::vec3 PLAYER_RAY_OFFSET_GRIND{-0.3f, -0.2f, 0.0f};
};

constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr int kGroundMask = Runner::m_BreakableLayerMask;
const float kLanes[] = {-1.5f, 0.0f, 1.5f};

// How the runner gets past an obstacle kind.
enum class Way { Wall, Jump, Duck, Pipe, Ramp, Spring, Rail };

struct Kind {
    const char* name;  // template field name without a bus colour
    Way way;
    float length;  // along z, as the level content lays it out
};

const Kind kKinds[] = {
    {"SceneryBus", Way::Wall, 11.0f}, {"SceneryBusBendy", Way::Wall, 16.0f},
    {"SceneryBusBendyDouble", Way::Wall, 16.0f}, {"ScenerySafeBus", Way::Wall, 11.0f},
    {"SceneryBusBendyTriple", Way::Wall, 24.0f}, {"SceneryBusBendyQuad", Way::Wall, 32.0f},
    {"SceneryBusBendyFive", Way::Wall, 40.0f}, {"SceneryBusMini", Way::Wall, 7.0f},
    {"SceneryTaxi", Way::Wall, 5.0f}, {"SceneryRoadWorks", Way::Wall, 3.0f}, {"SceneryFence", Way::Wall, 1.0f},
    {"SceneryRoadSign", Way::Wall, 1.0f}, {"SceneryTrex", Way::Wall, 4.0f}, {"SceneryFatMan", Way::Wall, 1.0f},
    {"SceneryAmericanFootballer", Way::Wall, 1.0f}, {"SceneryCoffeeWaving", Way::Wall, 1.0f},
    {"SceneryBollard", Way::Jump, 1.0f}, {"SceneryPipeChock", Way::Jump, 1.5f},
    {"SceneryTrafficCalmingMid", Way::Jump, 2.0f}, {"SceneryTrafficCalmingSide", Way::Jump, 2.0f},
    {"SceneryTrafficCalmingSideMirror", Way::Jump, 2.0f}, {"SceneryFenceJump", Way::Jump, 1.0f},
    {"SceneryBanana", Way::Jump, 1.0f}, {"SceneryBurger", Way::Jump, 1.0f}, {"SceneryCoffeDead", Way::Jump, 1.0f},
    {"SceneryFenceDuck", Way::Duck, 1.0f}, {"ArrowDuck", Way::Duck, 1.0f}, {"SceneryPipe", Way::Pipe, 6.0f},
    {"SceneryPipeLong", Way::Pipe, 12.0f}, {"SceneryRamp", Way::Ramp, 3.0f}, {"SceneryRamp2", Way::Ramp, 3.0f},
    {"SpringPlatform", Way::Spring, 2.0f}, {"GrindSection", Way::Rail, 12.0f},
    {"GrindSectionHigh", Way::Rail, 12.0f}, {"GrindSectionUp", Way::Rail, 12.0f},
    {"GrindSectionDown", Way::Rail, 12.0f}, {"GrindSectionLeftToRight", Way::Rail, 12.0f},
    {"GrindSectionRightToLeft", Way::Rail, 12.0f}, {"GrindSectionLeftToRightHigh", Way::Rail, 12.0f},
    {"GrindSectionRightToLeftHigh", Way::Rail, 12.0f}, {"GrindSectionLeftToRightKerb", Way::Rail, 12.0f},
    {"GrindSectionRightToLeftKerb", Way::Rail, 12.0f}, {"GrindSectionDownKerb", Way::Rail, 12.0f},
    {"GrindSectionHighKerb", Way::Rail, 12.0f}, {"GrindSectionKerb", Way::Rail, 12.0f},
    {"GrindSectionUpKerb", Way::Rail, 12.0f},
};

const char* const kColours[] = {"Blue", "Yellow", "Red"};

// The kind of a template field: its name, or its name less a bus colour.
const Kind* KindOf(const std::string& field) {
    for (const Kind& k : kKinds) {
        if (field == k.name) return &k;
        for (const char* colour : kColours) {
            if (field == std::string(k.name) + colour) return &k;
        }
    }
    return nullptr;
}

float JumpPeak() {
    return GameConstants::PlayerJumpForce * GameConstants::PlayerJumpForce / (-2.0f * GameConstants::PlayerJumpGravity);
}

class CityTemplatesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllComponents();
    }

    // An instance of the template standing at `at`, in the physics world.
    GameObject* Place(const std::string& path, const glm::vec3& at = glm::vec3(0.0f)) {
        std::shared_ptr<GameObject> original;
        EXPECT_NO_THROW(original = engine::Resources::LoadTemplate(path)) << path;
        EXPECT_NE(original, nullptr) << "no template at " << path;
        if (!original) return nullptr;
        return engine::Instantiate(original.get(), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }

    static bool Ray(const glm::vec3& from, const glm::vec3& dir, float length, int mask, RaycastHit* hit = nullptr) {
        return Physics::Raycast(from, dir, length, mask, hit);
    }
    // What the runner's ground probe finds from high above (x, z).
    static bool Ground(float x, float z, RaycastHit* hit, float from = 40.0f) {
        return Ray({x, from, z}, kDown, 100.0f, kGroundMask, hit);
    }
    // The runner's forward ray at a height, from well before the obstacle, along its lane.
    static bool Forward(float height, int mask, RaycastHit* hit = nullptr, float x = 0.0f) {
        return Ray({x, height, -30.0f}, kForward, 60.0f, mask, hit);
    }
};

std::vector<std::string> ObstaclePaths() {
    std::vector<std::string> out;
    KorrinObstacles holder;
    for (const auto& field : KorrinObstacles::Fields) out.push_back((holder.*(field.member)).Path());
    return out;
}

std::string FieldName(const std::string& path) { return path.substr(std::string(ResourcePaths::ObstacleFolder).size()); }

TEST_F(CityTemplatesTest, EveryObstacleTemplateKeepsItsCollidersDirectlyUnderItsRoot) {
    for (const std::string& path : ObstaclePaths()) {
        SCOPED_TRACE(path);
        const Kind* kind = KindOf(FieldName(path));
        ASSERT_NE(kind, nullptr) << "no expectations for this obstacle kind";
        GameObject* root = Place(path);
        ASSERT_NE(root, nullptr);
        const auto colliders = root->GetComponentsInChildren<engine::BoxCollider>(true);
        ASSERT_FALSE(colliders.empty());
        float z0 = 1e9f, z1 = -1e9f;
        for (engine::BoxCollider* c : colliders) {
            // The runner reads the hit object (the collider's parent) for the obstacle's parts.
            EXPECT_EQ(c->transform()->Parent(), root->transform()) << c->gameObject()->Name();
            z0 = std::min(z0, c->Bounds().Min().z);
            z1 = std::max(z1, c->Bounds().Max().z);
            if (kind->way != Way::Rail) {
                EXPECT_LE(c->Bounds().Max().x, 0.75f) << "reaches into the next lane";
                EXPECT_GE(c->Bounds().Min().x, -0.75f) << "reaches into the next lane";
            }
        }
        // No longer than the level content lays it out; the long ones as long, so nothing is
        // left uncovered where the layout counts on a wall.
        EXPECT_LE(z1 - z0, kind->length + 0.1f);  // a sloped slab's box reaches a little further
        if (kind->length >= 3.0f) {
            EXPECT_GE(z1 - z0, kind->length - 0.35f);
        }
        EXPECT_NE(root->GetComponent<ObstacleOverride>(), nullptr);
        engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(CityTemplatesTest, EachObstacleStopsOrLetsThroughTheRunnerAsItsKindNeeds) {
    const int forward = Runner::m_ForwardCollisionMask;
    const int sliding = Runner::m_SlidingCollisionMask;
    const float peak = JumpPeak();
    for (const std::string& path : ObstaclePaths()) {
        SCOPED_TRACE(path);
        const Kind* kind = KindOf(FieldName(path));
        ASSERT_NE(kind, nullptr);
        GameObject* root = Place(path);
        ASSERT_NE(root, nullptr);
        auto* first = root->GetComponentInChildren<engine::BoxCollider>(true);
        ASSERT_NE(first, nullptr);
        const int firstLayer = first->gameObject()->Layer();
        RaycastHit hit;
        switch (kind->way) {
            case Way::Wall:
                EXPECT_EQ(firstLayer, 0) << "the point test reads only the default layer";
                EXPECT_TRUE(Forward(0.1f, forward));
                EXPECT_TRUE(Forward(0.1f, sliding)) << "a slide must not get under it";
                EXPECT_TRUE(Forward(peak + 0.1f, forward)) << "a jump must not clear it";
                break;
            case Way::Jump:
                EXPECT_EQ(firstLayer, 0);
                EXPECT_TRUE(Forward(0.1f, forward));
                EXPECT_FALSE(Forward(peak * 0.9f + 0.1f, forward)) << "a jump must clear it";
                break;
            case Way::Duck:
                EXPECT_EQ(firstLayer, Runner::SLIDABLE_LAYER);
                EXPECT_TRUE(Forward(0.1f, forward));
                EXPECT_TRUE(Forward(peak + 0.1f, forward)) << "a jump must not clear it";
                EXPECT_FALSE(Forward(0.1f, sliding)) << "a slide must get under it";
                break;
            case Way::Pipe:
                EXPECT_TRUE(root->CompareTag("Pipe"));
                EXPECT_FALSE(Forward(0.1f, sliding));
                ASSERT_TRUE(Forward(0.1f, forward, &hit)) << "sliding into it must enter the pipe";
                EXPECT_TRUE(hit.transform()->Parent()->gameObject()->CompareTag("Pipe"));
                EXPECT_TRUE(first->Bounds().Contains(glm::vec3(0.0f, 0.0f, 0.1f))) << "the runner inside is in it";
                break;
            case Way::Ramp:
            case Way::Spring:
                EXPECT_NE(firstLayer, 0);
                ASSERT_TRUE(Ground(0.0f, 0.0f, &hit));
                EXPECT_TRUE(hit.gameObject()->CompareTag(kind->way == Way::Ramp ? "Ramp" : "Spring"));
                EXPECT_EQ(hit.gameObject()->Layer(),
                          kind->way == Way::Ramp ? Runner::RAMP_LAYER : Runner::SPRING_LAYER);
                EXPECT_EQ(Forward(0.1f, forward), kind->way == Way::Spring) << "a spring launches on contact";
                break;
            case Way::Rail:
                EXPECT_NE(firstLayer, 0);
                EXPECT_FALSE(Forward(0.1f, forward)) << "a rail never stops a runner on the street";
                ASSERT_TRUE(Ground(0.0f, 0.0f, &hit));
                EXPECT_TRUE(hit.gameObject()->CompareTag("Grind"));
                break;
        }
        engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(CityTemplatesTest, StreetAndKerbRailsAreSteppedOntoAndFollowedSideways) {
    struct Case {
        const char* name;
        float shift;  // how far the rail moves across from its near end to its far end
    };
    const Case cases[] = {{"GrindSection", 0.0f},         {"GrindSectionKerb", 0.0f},
                          {"GrindSectionLeftToRight", 1.5f}, {"GrindSectionRightToLeft", -1.5f},
                          {"GrindSectionLeftToRightKerb", 1.5f}, {"GrindSectionUp", 0.0f},
                          {"GrindSectionUpKerb", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = Place(std::string(ResourcePaths::ObstacleFolder) + c.name);
        ASSERT_NE(root, nullptr);
        const float z = -5.9f;  // the near end, where a rail going up is still low
        const float x = c.shift * z / 12.0f;
        // A runner on the street at the rail's near part: its ground probe finds the rail top.
        RaycastHit hit;
        ASSERT_TRUE(Ray(glm::vec3(x, Runner::RAY_HEIGHT, z), kDown, 1000.0f, kGroundMask, &hit));
        EXPECT_TRUE(hit.gameObject()->CompareTag("Grind"));
        const glm::vec3 feet = hit.point;
        // Standing on it, the sideways rail probe finds the rail to the right of the runner.
        if (hit.gameObject()->Layer() == Runner::GRIND_LAYER) {
            RaycastHit side;
            ASSERT_TRUE(Ray(feet + Runner::PLAYER_RAY_OFFSET_GRIND, {1.0f, 0.0f, 0.0f}, 100.0f,
                            Runner::m_GrindCurveCheckCollisionMask, &side));
            EXPECT_NEAR(side.point.x, x - 0.15f, 0.12f);
        }
        engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(CityTemplatesTest, TheTallRampLeadsOntoTheRoofOfABusStandingRightBehindIt) {
    // As the level content lays them out: the bus begins a step beyond the ramp's lip.
    GameObject* ramp = Place("Obstacles/SceneryRamp", {0.0f, 0.0f, -12.0f});
    GameObject* bus = Place("Obstacles/SceneryBusRed", {0.0f, 0.0f, -4.0f});
    ASSERT_NE(ramp, nullptr);
    ASSERT_NE(bus, nullptr);
    RaycastHit lip, roof;
    ASSERT_TRUE(Ground(0.0f, -10.55f, &lip));
    ASSERT_TRUE(Ground(0.0f, -9.0f, &roof));
    EXPECT_TRUE(lip.gameObject()->CompareTag("Ramp"));
    EXPECT_EQ(roof.gameObject()->transform()->Parent(), bus->transform());
    EXPECT_NEAR(lip.point.y, roof.point.y, 0.1f);
    // Riding off the lip, the forward ray passes over the roof instead of meeting the bus's back.
    EXPECT_FALSE(Ray(lip.point + Runner::PLAYER_RAY_OFFSET, kForward, 20.0f, Runner::m_ForwardCollisionMask));
    // Every bus roof stands at that height, whatever its kind or colour.
    for (const std::string& path : ObstaclePaths()) {
        if (path.find("Bus") == std::string::npos || path.find("Mini") != std::string::npos) continue;
        SCOPED_TRACE(path);
        GameObject* other = Place(path, {20.0f, 0.0f, 0.0f});
        ASSERT_NE(other, nullptr);
        RaycastHit top;
        ASSERT_TRUE(Ground(20.0f, 2.0f, &top));
        EXPECT_NEAR(top.point.y, roof.point.y, 0.01f);
        engine::Destroy(other);
        Frames(1);
    }
}

TEST_F(CityTemplatesTest, TheFourBusColoursOfEachKindLookDifferent) {
    for (const char* base : {"SceneryBus", "SceneryBusBendy", "SceneryBusBendyDouble", "ScenerySafeBus",
                             "SceneryBusBendyTriple", "SceneryBusBendyQuad", "SceneryBusBendyFive"}) {
        SCOPED_TRACE(base);
        std::set<std::vector<float>> bodies;
        for (const char* colour : {"", "Blue", "Yellow", "Red"}) {
            auto original = engine::Resources::LoadTemplate(std::string("Obstacles/") + base + colour);
            ASSERT_NE(original, nullptr) << colour;
            engine::Transform* body = original->transform()->FindDeep("Body");
            ASSERT_NE(body, nullptr);
            const glm::vec4 c = body->gameObject()->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Color();
            bodies.insert({c.r, c.g, c.b});
        }
        EXPECT_EQ(bodies.size(), 4u);
    }
}

// The ground a tile gives each lane: the running surface, or water where it has no deck.
struct TileCase {
    std::string path;
    std::string decks = "LMR";  // lanes with a deck; the others are water
    float drop = 0.0f;          // how much lower the far end is
    float sideRise = 0.0f;      // how far the side lanes may rise above the middle (a half pipe)
    bool flownOff = false;      // the far end is left in the air: water below
};

std::vector<TileCase> TileCases() {
    using E = ResourcePaths::EnvTemplates;
    std::vector<TileCase> out = {
        {E::New_York_Bridge_Left, "L"},          {E::New_York_Bridge_Middle, "M"},
        {E::New_York_Bridge_Right, "R"},         {E::New_York_Bridge_Double, "LM"},
        {E::New_York_Broken_Bridge, ""},         {E::New_York_Broken_Bridge_Left, "MR"},
        {E::New_York_Broken_Bridge_Right, "LM"}, {E::New_York_Broken_Bridge_Center, "LR"},
        {E::New_York_Hill1, "LMR", 10.0f},       {E::New_York_MegaRamp1, "LMR", 0.0f, 0.0f, true},
        {E::New_York_HalfPipe1, "LMR", 0.0f, 0.5f}, {E::New_York_HalfPipeEnd1, "LMR", 0.0f, 0.5f},
    };
    // Every other tile the set registers, and the ones named for the park, tunnel and drawbridge.
    ZIZEnvironmentManager::Instance().Initialise();
    std::vector<std::string> paths;
    for (const ZIZEnvironmentAssetData* record : ZIZEnvironmentManager::Instance().AssetData) paths.push_back(record->Path);
    for (const char* extra : {E::New_York_Tunnel_Start, E::New_York_Tunnel_Section, E::New_York_Drawbridge,
                              E::New_York_Park_Gate, E::New_York_Park_Gate_Grass, E::Park_Straight_1,
                              E::Park_Straight_1_Bridge, E::Park_Straight_2, E::Park_Straight_2_Bridge,
                              E::Park_Lake_Start, E::Park_Lake_Straight, E::Park_Lake_End, E::Park_Tunnel_Start,
                              E::Park_Park_Gate, E::Park_Park_Gate_Grass, E::Park_Underpass_Start,
                              E::Park_Underpass_End, E::Grass_To_Pavement, E::Pavement_To_Grass}) {
        paths.push_back(extra);
    }
    for (const std::string& p : paths) {
        bool listed = false;
        for (const TileCase& c : out) listed = listed || p == c.path;
        if (!listed) out.push_back({p});
    }
    return out;
}

TEST_F(CityTemplatesTest, EveryTileGivesEachLaneGroundAtTheRunningSurfaceOrWater) {
    const std::vector<TileCase> cases = TileCases();
    ASSERT_EQ(cases.size(), 48u);  // the park's underpass section is the city's
    const char lanes[] = {'L', 'M', 'R'};
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.path);
        GameObject* tile = Place(c.path);
        ASSERT_NE(tile, nullptr);
        for (const float z : {-19.5f, 0.0f, 19.5f}) {
            for (int lane = 0; lane < 3; ++lane) {
                SCOPED_TRACE("lane " + std::string(1, lanes[lane]) + " at z " + std::to_string(z));
                RaycastHit hit;
                ASSERT_TRUE(Ground(kLanes[lane], z, &hit)) << "nothing under the lane";
                const bool deck = c.decks.find(lanes[lane]) != std::string::npos && !(c.flownOff && z > 15.0f);
                if (!deck) {
                    EXPECT_TRUE(hit.gameObject()->CompareTag("Water"));
                    continue;
                }
                EXPECT_FALSE(hit.gameObject()->CompareTag("Water"));
                const int layer = hit.gameObject()->Layer();
                EXPECT_TRUE(layer == Runner::WALKABLE_LAYER ||
                            (layer == Runner::RAMP_LAYER && hit.gameObject()->CompareTag("MegaRamp")))
                    << "layer " << layer;
                const float expected = -c.drop * (z + 19.995f) / 39.99f;
                const float rise = lane == 1 ? 0.0f : c.sideRise;
                EXPECT_GE(hit.point.y, expected - 0.01f);
                EXPECT_LE(hit.point.y, expected + rise + 0.01f);
                if (c.drop > 0.0f) {
                    EXPECT_TRUE(hit.gameObject()->CompareTag("Hill"));
                }
            }
        }
        // Nothing of the tile itself stands in a lane.
        for (const float x : kLanes) {
            EXPECT_FALSE(Ray({x, 0.1f, -19.9f}, kForward, 39.8f, Runner::m_ForwardCollisionMask)) << "x " << x;
        }
        engine::Destroy(tile);
        Frames(1);
    }
}

TEST_F(CityTemplatesTest, TheMegaRampLaunchesFromItsTaggedDeckOverTheCanal) {
    GameObject* tile = Place(ResourcePaths::EnvTemplates::New_York_MegaRamp1);
    ASSERT_NE(tile, nullptr);
    // Find the deck's end: the last point along the middle lane with the ramp under it.
    float lip = -20.0f;
    for (float z = -20.0f; z < 20.0f; z += 0.25f) {
        RaycastHit hit;
        if (Ground(0.0f, z, &hit) && hit.gameObject()->CompareTag("MegaRamp")) lip = z;
    }
    ASSERT_GT(lip, 0.0f) << "no mega ramp";
    RaycastHit beyond;
    ASSERT_TRUE(Ground(0.0f, lip + 1.0f, &beyond));
    // The runner's wheel probes must see the ground fall away by more than a unit past the lip.
    EXPECT_LT(beyond.point.y, -1.0f);
    EXPECT_TRUE(beyond.gameObject()->CompareTag("Water"));
}

TEST_F(CityTemplatesTest, PickUpsCoinAndCloudsLoadWithoutAnythingTheRunnerCouldRunInto) {
    std::vector<std::string> paths = {ResourcePaths::Coin};
    KorrinPowerups holder;
    for (const auto& field : KorrinPowerups::Fields) paths.push_back((holder.*(field.member)).Path());
    for (const char* cloud : ResourcePaths::Clouds) paths.push_back(cloud);
    paths.push_back(ResourcePaths::DumperTruck);
    for (const char* trash : ResourcePaths::DumperTrash) paths.push_back(trash);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<GameObject> original;
        ASSERT_NO_THROW(original = engine::Resources::LoadTemplate(path));
        ASSERT_NE(original, nullptr);
        EXPECT_FALSE(original->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
        EXPECT_TRUE(original->GetComponentsInChildren<engine::Collider>(true).empty());
    }
}

TEST_F(CityTemplatesTest, TheSkyGivesEveryColourAndAFogThatThickensWithDistance) {
    const auto sky = engine::Resources::LoadJson(ResourcePaths::NewYorkSky);
    ASSERT_TRUE(sky.has_value());
    for (const char* key : {"top", "horizon", "bottom", "ambient", "fogColor"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(sky->contains(key));
        const auto& colour = (*sky)[key];
        ASSERT_TRUE(colour.is_array());
        ASSERT_EQ(colour.size(), 4u);
        for (const auto& part : colour) {
            ASSERT_TRUE(part.is_number());
            EXPECT_GE(part.get<float>(), 0.0f);
            EXPECT_LE(part.get<float>(), 1.0f);
        }
    }
    ASSERT_TRUE((*sky)["fog"].is_boolean());
    EXPECT_LT((*sky)["fogStart"].get<float>(), (*sky)["fogEnd"].get<float>());
}

TEST_F(CityTemplatesTest, TheLookAtSceneLoadsEveryObstacle) {
    ASSERT_NO_THROW(engine::SceneManager::LoadSceneNow("citytest"));
    for (const std::string& path : ObstaclePaths()) {
        EXPECT_NE(engine::World::Get().Find(FieldName(path)), nullptr) << path;
    }
}

}  // namespace
}  // namespace worldtest
