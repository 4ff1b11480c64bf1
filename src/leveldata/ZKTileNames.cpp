// The tile loader's converters from the level files' texts.
#include <array>
#include <utility>

#include "leveldata/LevelDataError.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/ZKTileLoader.h"

namespace {

// Turns an empty result of ParseLevelEnum into an error quoting the text. The second argument
// serves only the message: "Foo" read as a cell type gives "Foo" is not a cell type, in quotes.
template <class E>
E ByName(std::string_view text, std::string_view what) {
    if (auto value = ParseLevelEnum<E>(text)) return *value;
    throw LevelDataError("\"" + std::string(text) + "\" is not a " + std::string(what));
}

}  // namespace

enCellType ZKTileLoader::GetTileTypeFromName(std::string_view name) { return ByName<enCellType>(name, "cell type"); }

CoinCurveGenerator::JumpType ZKTileLoader::GetJumpTypeFromName(std::string_view name) {
    return ByName<CoinCurveGenerator::JumpType>(name, "jump type");
}

PowerUpType ZKTileLoader::GetPowerupTypeFromName(std::string_view name) {
    return ByName<PowerUpType>(name, "power-up type");
}

KXObstacleType ZKTileLoader::GetObstacleTypeFromName(std::string_view name) {
    return ByName<KXObstacleType>(name, "obstacle type");
}

KXObstacleDefinition::AnimationType ZKTileLoader::GetObstacleAnimationTypeFromName(std::string_view name) {
    return ByName<KXObstacleDefinition::AnimationType>(name, "hit animation");
}

KXObstacleDefinition::HitSound ZKTileLoader::GetObstacleHitSoundFromName(std::string_view name) {
    return ByName<KXObstacleDefinition::HitSound>(name, "hit sound");
}

KXObstacleDefinition::IdleSound ZKTileLoader::GetObstacleIdleSoundFromName(std::string_view name) {
    return ByName<KXObstacleDefinition::IdleSound>(name, "idle sound");
}

int ZKTileLoader::GetWrapModeFromName(std::string_view type) {
    // Once and Clamp share the number 1, and the numbers have gaps: 4 is PingPong, but 3 stands in
    // no row and is refused.
    static constexpr std::array<std::pair<std::string_view, int>, 6> modes{
        {{"Default", 0}, {"Once", 1}, {"Clamp", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8}}};
    type = LevelText::Trim(type);
    // Tested after trimming, so a text of blanks also gives 1 and not the error.
    if (type.empty()) return 1;
    int number = -1;
    const bool isNumber = LevelText::ParseInt(type, number);
    // A text matches by its exact name or by its number, so "Loop" and "2" both give 2. isNumber
    // is part of the test so that number counts only after a successful parse.
    for (const auto& [name, value] : modes) {
        if (name == type || (isNumber && value == number)) return value;
    }
    throw LevelDataError("\"" + std::string(type) + "\" is not a wrap mode");
}

glm::vec3 ZKTileLoader::GetVectorFromString(std::string_view vect) {
    glm::vec3 v(0.0f);
    // v is returned only when the parse succeeds; on failure the throw drops whatever it holds.
    if (!LevelText::ParseVector(vect, v)) throw LevelDataError("\"" + std::string(vect) + "\" is not three numbers");
    return v;
}
