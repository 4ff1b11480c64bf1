// Reading one tile object of the tiles file into a tile definition.
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelFields.h"
#include "leveldata/ZKTileLoader.h"

namespace {

// The fallbacks 6 and 10 repeat the initial values in ZKCoinCurveDefinition, so a change to one
// belongs in both. Both counts are given the same limits, 0 and MaxCoinsPerArc.
ZKCoinCurveDefinition ReadCoinCurve(const LevelFields& f) {
    ZKCoinCurveDefinition curve;
    curve.Position = f.Vector("Position", glm::vec3(0.0f));
    curve.MinCoins = f.Int("MinCoins", 6, 0, CoinCurveGenerator::MaxCoinsPerArc);
    curve.MaxCoins = f.Int("MaxCoins", 10, 0, CoinCurveGenerator::MaxCoinsPerArc);
    curve.FromCenter = f.Flag("FromCenter", false);
    curve.JumpType = f.Enum<CoinCurveGenerator::JumpType>("JumpType");
    return curve;
}

// The fallbacks for chance, global chance and position likewise match the initial values of
// ZKPowerupDefinition.
ZKPowerupDefinition ReadPowerup(const LevelFields& f) {
    ZKPowerupDefinition spot;
    spot.Type = f.Enum<PowerUpType>("type");
    spot.Chance = f.Float("chance", 100.0f);
    spot.UseGlobalChance = f.Flag("UseGlobalChance", true);
    spot.Position = f.Vector("location", glm::vec3(0.0f));
    return spot;
}

int ReadWrapMode(const LevelFields& f) {
    try {
        return ZKTileLoader::GetWrapModeFromName(f.Text("wrapMode"));
    } catch (const LevelDataError&) {
        // The converter's error holds only the text, so it is replaced by one from this record's
        // place. Fail has to throw, because this path has no value to return.
        f.Place().Fail("wrapMode", "\"" + f.Text("wrapMode") + "\" is not a wrap mode");
    }
}

KXObstacleDefinition ReadObstacle(const LevelFields& f) {
    using Def = KXObstacleDefinition;
    Def obstacle;
    obstacle.Type = f.Enum<KXObstacleType>("type");
    // The enumerations below pass the obstacle's own initial values as fallbacks, which keeps
    // those defaults stated only in KXObstacleDefinition.
    obstacle.animationToPlay = f.Enum<Def::AnimationType>("animation", obstacle.animationToPlay);
    obstacle.hitSoundToPlay = f.Enum<Def::HitSound>("hitSound", obstacle.hitSoundToPlay);
    obstacle.idleSoundToPlay = f.Enum<Def::IdleSound>("idleSound", obstacle.idleSoundToPlay);
    obstacle.PositionNodes = f.Vectors("locationNodes");
    obstacle.RotationNodes = f.Vectors("rotationNodes");
    obstacle.MovementActivationDistance = f.Float("activationDistance");
    obstacle.RotationActivationDistance = f.Float("rotationActivationDistance");
    obstacle.NodeWrapMode = ReadWrapMode(f);
    obstacle.MovementSpeed = f.Float("speed");
    // The key is looked for first so that a missing one gives 1. One that is present goes through
    // LenientFloat, unlike speed above, which goes through Float.
    obstacle.RotationSpeed = f.Has("rotationSpeed") ? f.LenientFloat("rotationSpeed") : 1.0f;
    obstacle.CoinLocations = f.Vectors("CoinLocations");
    return obstacle;
}

// Every element of a list of records, each read with its own place for error texts.
template <class T, class Read>
std::vector<T> ReadAll(const LevelFields& tile, std::string_view key, std::string_view what, Read read) {
    const std::vector<JSONNode>& nodes = tile.List(key);
    std::vector<T> out;
    out.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const LevelRecordPlace place = tile.Place().Within(what, i);
        // The reader gets a temporary LevelFields, so its result must not refer back to it; the
        // readers above return plain values. An error thrown here drops the elements read so far.
        out.push_back(read(LevelFields(nodes[i], place)));
    }
    return out;
}

}  // namespace

// The place handed in already names the tile, and ReadAll extends it for nested records. MinSpawn,
// MaxSpawn, Segment and CameraEffect are not read here and keep their initial zeros and empty
// texts.
std::shared_ptr<ZKTile> ZKTileLoader::ReadTile(const JSONNode& node, const LevelRecordPlace& place) {
    const LevelFields f(node, place);
    auto tile = std::make_shared<ZKTile>();
    tile->Name = f.Text("Name");
    tile->Type = f.Enum<enCellType>("Type");
    tile->CoinLocations = f.Vectors("CoinLocations");
    tile->CoinCurves = ReadAll<ZKCoinCurveDefinition>(f, "CoinCurveData", "coin arc", ReadCoinCurve);
    tile->Powerups = ReadAll<ZKPowerupDefinition>(f, "Powerups", "power-up", ReadPowerup);
    tile->Obstacles = ReadAll<KXObstacleDefinition>(f, "Obstacles", "obstacle", ReadObstacle);
    return tile;
}
