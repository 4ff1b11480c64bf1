// The run controller's templates: obstacle kinds and bus colours, pick-ups, and the pool
// warm-up that makes one instance of each at start-up so a first run creates almost nothing.
// The paths the holders load are listed in ResourcePaths.h.
#include "engine/random/Random.h"
#include "world/GameCoinManager.h"
#include "world/PoolingManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

using Kind = KXObstacleType;

namespace {

// The plain, blue, yellow and red variants of a bus kind.
struct BusColours {
    // The order is plain, blue, yellow, red, and each initialiser in ColoursOf must supply all
    // four, because GetRandomBus picks by index and does not check for an empty slot.
    TemplateAsset* colours[4];
};

}  // namespace

namespace {

// The colours of a bus kind; none for any other kind.
bool ColoursOf(KorrinObstacles& o, KXObstacleType type, BusColours& set) {
    // Only the addresses of the holders are collected here; no template is fetched until a caller
    // uses Get on one of them.
    switch (type) {
        case Kind::BUS: set = {{&o.SceneryBus, &o.SceneryBusBlue, &o.SceneryBusYellow, &o.SceneryBusRed}}; break;
        case Kind::BENDY_BUS:
            set = {{&o.SceneryBusBendy, &o.SceneryBusBendyBlue, &o.SceneryBusBendyYellow, &o.SceneryBusBendyRed}};
            break;
        case Kind::BENDY_BUS_2:
            set = {{&o.SceneryBusBendyDouble, &o.SceneryBusBendyDoubleBlue, &o.SceneryBusBendyDoubleYellow,
                    &o.SceneryBusBendyDoubleRed}};
            break;
        case Kind::SAFE_BUS:
            set = {{&o.ScenerySafeBus, &o.ScenerySafeBusBlue, &o.ScenerySafeBusYellow, &o.ScenerySafeBusRed}};
            break;
        case Kind::BENDY_BUS_2_TRIPLE:
            set = {{&o.SceneryBusBendyTriple, &o.SceneryBusBendyTripleBlue, &o.SceneryBusBendyTripleYellow,
                    &o.SceneryBusBendyTripleRed}};
            break;
        case Kind::BENDY_BUS_2_QUAD:
            set = {{&o.SceneryBusBendyQuad, &o.SceneryBusBendyQuadBlue, &o.SceneryBusBendyQuadYellow,
                    &o.SceneryBusBendyQuadRed}};
            break;
        case Kind::BENDY_BUS_2_FIVE:
            set = {{&o.SceneryBusBendyFive, &o.SceneryBusBendyFiveBlue, &o.SceneryBusBendyFiveYellow,
                    &o.SceneryBusBendyFiveRed}};
            break;
        // The set is left as the caller passed it, so the result must be tested before any colour
        // is used. BUS_MINI ends up here too, since it has a single template and no colours.
        default: return false;
    }
    return true;
}

}  // namespace

// Returns null for a kind without colours. Two calls with the same kind may give different
// templates, so a caller that needs the same bus again must keep the pointer.
const engine::GameObject* csKorrin::GetRandomBus(KXObstacleType type) {
    BusColours set{};
    if (!ColoursOf(Obstacles, type, set)) return nullptr;
    // The upper bound is exclusive, giving indexes 0 to 3. The colour is drawn before its template
    // is fetched, so a colour whose holder gives null makes the whole call return null; there is
    // no second draw.
    return set.colours[engine::Random::Range(0, 4)]->Get();
}

// Gives every template a kind can appear as, where GetObstacleTemplate gives just one. The result
// is empty when nothing is available and does not contain null pointers.
std::vector<const engine::GameObject*> csKorrin::GetObstacleTemplates(KXObstacleType type) {
    BusColours set{};
    if (!ColoursOf(Obstacles, type, set)) {
        // Bus kinds with colours never get this far, so no random draw is involved and the answer
        // is the one fixed template of the kind.
        const engine::GameObject* one = GetObstacleTemplate(type);
        return one ? std::vector<const engine::GameObject*>{one} : std::vector<const engine::GameObject*>{};
    }
    std::vector<const engine::GameObject*> out;
    for (TemplateAsset* colour : set.colours) {
        // A colour without a template is left out, so a bus kind can return fewer than four
        // entries, and positions in the result do not identify colours.
        if (const engine::GameObject* t = colour->Get()) out.push_back(t);
    }
    return out;
}

// The central mapping from kind to template. A new kind needs a case here, and if it has colour
// variants it needs one in ColoursOf as well, or GetRandomBus returns null for it.
const engine::GameObject* csKorrin::GetObstacleTemplate(KXObstacleType type) {
    KorrinObstacles& o = Obstacles;
    switch (type) {
        // These are the same seven kinds that ColoursOf knows; the two lists have to stay in step.
        case Kind::BUS:
        case Kind::BENDY_BUS:
        case Kind::BENDY_BUS_2:
        case Kind::SAFE_BUS:
        case Kind::BENDY_BUS_2_TRIPLE:
        case Kind::BENDY_BUS_2_QUAD:
        case Kind::BENDY_BUS_2_FIVE: return GetRandomBus(type);
        case Kind::BUS_MINI: return o.SceneryBusMini.Get();
        case Kind::BOLLARD: return o.SceneryBollard.Get();
        case Kind::PIPE: return o.SceneryPipe.Get();
        case Kind::PIPE_LONG: return o.SceneryPipeLong.Get();
        case Kind::PIPE_CHOCK: return o.SceneryPipeChock.Get();
        case Kind::RAMP: return o.SceneryRamp.Get();
        case Kind::SPRING_PLATFORM: return o.SpringPlatform.Get();
        case Kind::GRIND_SECTION: return o.GrindSection.Get();
        case Kind::GRIND_SECTION_HIGH: return o.GrindSectionHigh.Get();
        case Kind::GRIND_SECTION_UP: return o.GrindSectionUp.Get();
        case Kind::GRIND_SECTION_DOWN: return o.GrindSectionDown.Get();
        case Kind::GRIND_SECTION_LEFT_RIGHT: return o.GrindSectionLeftToRight.Get();
        case Kind::GRIND_SECTION_RIGHT_LEFT: return o.GrindSectionRightToLeft.Get();
        case Kind::GRIND_SECTION_LEFT_RIGHT_HIGH: return o.GrindSectionLeftToRightHigh.Get();
        case Kind::GRIND_SECTION_RIGHT_LEFT_HIGH: return o.GrindSectionRightToLeftHigh.Get();
        case Kind::ROAD_SIGN: return o.SceneryRoadSign.Get();
        case Kind::TAXI: return o.SceneryTaxi.Get();
        case Kind::TRAFFIC_CALM_MID: return o.SceneryTrafficCalmingMid.Get();
        case Kind::TRAFFIC_CALM_SIDE: return o.SceneryTrafficCalmingSide.Get();
        case Kind::TRAFFIC_CALM_SIDE_MIRROR: return o.SceneryTrafficCalmingSideMirror.Get();
        case Kind::AMERICAN_FOOTBALLER: return o.SceneryAmericanFootballer.Get();
        case Kind::BANANA: return o.SceneryBanana.Get();
        case Kind::BURGER: return o.SceneryBurger.Get();
        case Kind::COFFEE_DEAD: return o.SceneryCoffeDead.Get();
        case Kind::COFFEE_WAVING: return o.SceneryCoffeeWaving.Get();
        case Kind::ROAD_WORKS: return o.SceneryRoadWorks.Get();
        case Kind::TREX: return o.SceneryTrex.Get();
        case Kind::FAT_MAN: return o.SceneryFatMan.Get();
        case Kind::FENCE: return o.SceneryFence.Get();
        case Kind::FENCE_JUMP: return o.SceneryFenceJump.Get();
        case Kind::FENCE_DUCK: return o.SceneryFenceDuck.Get();
        case Kind::ARROW_DUCK: return o.ArrowDuck.Get();
        case Kind::GRIND_SECTION_LEFT_RIGHT_KERB: return o.GrindSectionLeftToRightKerb.Get();
        case Kind::GRIND_SECTION_RIGHT_LEFT_KERB: return o.GrindSectionRightToLeftKerb.Get();
        case Kind::GRIND_SECTION_DOWN_KERB: return o.GrindSectionDownKerb.Get();
        case Kind::GRIND_SECTION_HIGH_KERB: return o.GrindSectionHighKerb.Get();
        case Kind::GRIND_SECTION_KERB: return o.GrindSectionKerb.Get();
        case Kind::GRIND_SECTION_UP_KERB: return o.GrindSectionUpKerb.Get();
    }
    // Reached by any kind without a case above. The switch has no default, which lets a compiler
    // with the right warning enabled point out a kind that was forgotten.
    return nullptr;
}

// Takes the object from the pool by its template. For a coloured bus kind the colour is drawn
// afresh on each call.
ZKManagedSceneObject csKorrin::CreateMeshForObstacleType(KXObstacleType type) {
    const engine::GameObject* original = GetObstacleTemplate(type);
    // Without a template the caller gets an empty object, so the result has to be tested before
    // its scene object is used.
    if (!original) return {};
    return PoolingManager::Create(original);
}

// Types without a template here, such as DailyTaskLetter, return null, so callers check the result
// before creating anything from it.
const engine::GameObject* csKorrin::GetPowerupTemplate(PowerUpType type) {
    Powerups& p = PowerupTemplates;
    switch (type) {
        case PowerUpType::Magnet: return p.MagnetTemplate.Get();
        case PowerUpType::ScoreMultiplier: return p.ScoreMultiplierTemplate.Get();
        case PowerUpType::MonthlyCollectable: return p.MonthlyCollectable.Get();
        case PowerUpType::MysteryBox: return p.MysteryBox.Get();
        case PowerUpType::DoubleJump: return p.DoubleJump.Get();
        case PowerUpType::ChristmasPresent: return p.ChristmasPresent.Get();
        default: return nullptr;
    }
}

// Despite its name this returns the power-up type itself, not its position in the array. A type
// listed twice fills two of the slots drawn from.
PowerUpType csKorrin::GetRandomPowerupIndexFromArray() const {
    // The upper bound is exclusive, so five entries give indexes 0 to 4. The array must not be
    // empty, because there would be no valid index to return.
    return randomPowerupsForSpawn[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(randomPowerupsForSpawn.size())))];
}

// Coins spawned for an obstacle are listed in the cell, not with the obstacle, so they go back to
// the coin manager when the cell's RemoveObstacles runs.
void csKorrin::CreateCoinsFromObstacle(stCell* cell, engine::GameObject* parentObject, const glm::vec3& pos) {
    GameCoinManager* coins = m_CoinManager.Get();
    if (!cell || !coins) return;
    // SpawnCoin may give no coin, and then nothing is added. A coin still in this list when the
    // cell is cleared adds one to CoinsMissed.
    if (Coin* coin = coins->SpawnCoin(pos, parentObject)) cell->m_Coins.emplace_back(coin);
}

namespace {

// Creating an object and handing it straight back leaves it in the pool, ready for the first real
// request for that template.
void MakeAndRecycle(csKorrin& korrin, KXObstacleType type) {
    PoolingManager::Recycle(korrin.CreateMeshForObstacleType(type));
}

}  // namespace

// One instance is made per kind, and for the kinds with colours it is whichever colour the draw
// gives. The other three colours of that kind are not created by this pass.
void csKorrin::CreateBuses() {
    for (Kind type : {Kind::BUS, Kind::BUS_MINI, Kind::BENDY_BUS, Kind::BENDY_BUS_2, Kind::BENDY_BUS_2_TRIPLE,
                      Kind::BENDY_BUS_2_QUAD, Kind::BENDY_BUS_2_FIVE, Kind::SAFE_BUS}) {
        MakeAndRecycle(*this, type);
    }
}

// BOLLARD, AMERICAN_FOOTBALLER, BURGER, TREX and FAT_MAN have templates but are not in this list,
// so they are not warmed here. The bus kinds are handled by CreateBuses.
void csKorrin::CreateInitialObstacles() {
    for (Kind type : {Kind::PIPE,
                      Kind::PIPE_LONG,
                      Kind::PIPE_CHOCK,
                      Kind::SPRING_PLATFORM,
                      Kind::GRIND_SECTION,
                      Kind::GRIND_SECTION_UP,
                      Kind::GRIND_SECTION_DOWN,
                      Kind::GRIND_SECTION_HIGH,
                      Kind::GRIND_SECTION_LEFT_RIGHT,
                      Kind::GRIND_SECTION_LEFT_RIGHT_HIGH,
                      Kind::GRIND_SECTION_RIGHT_LEFT,
                      Kind::GRIND_SECTION_RIGHT_LEFT_HIGH,
                      Kind::RAMP,
                      Kind::ROAD_SIGN,
                      Kind::TAXI,
                      Kind::TRAFFIC_CALM_MID,
                      Kind::TRAFFIC_CALM_SIDE,
                      Kind::TRAFFIC_CALM_SIDE_MIRROR,
                      Kind::BANANA,
                      Kind::COFFEE_DEAD,
                      Kind::COFFEE_WAVING,
                      Kind::ROAD_WORKS,
                      Kind::FENCE,
                      Kind::FENCE_DUCK,
                      Kind::FENCE_JUMP,
                      Kind::ARROW_DUCK,
                      Kind::GRIND_SECTION_LEFT_RIGHT_KERB,
                      Kind::GRIND_SECTION_RIGHT_LEFT_KERB,
                      Kind::GRIND_SECTION_DOWN_KERB,
                      Kind::GRIND_SECTION_HIGH_KERB,
                      Kind::GRIND_SECTION_KERB,
                      Kind::GRIND_SECTION_UP_KERB}) {
        MakeAndRecycle(*this, type);
    }
}

void csKorrin::CreatePowerups() {
    // The monthly collectable is not warmed: it is rare enough to be made when first placed.
    for (PowerUpType type : {PowerUpType::DoubleJump, PowerUpType::Magnet, PowerUpType::ScoreMultiplier,
                             PowerUpType::MysteryBox, PowerUpType::ChristmasPresent}) {
        // A type whose template is unavailable is skipped, and the remaining types are still
        // warmed.
        if (const engine::GameObject* original = GetPowerupTemplate(type)) {
            PoolingManager::Recycle(PoolingManager::Create(original));
        }
    }
}
