#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "leveldata/ZKTile.h"

class JSONNode;
struct LevelRecordPlace;

// The game scene's reader of the tiles file: a table of tile definitions by name, filled when
// the run controller starts. A file is read into a fresh table that replaces the old one only
// when the whole file is good; a bad file raises one LevelDataError naming the file, the tile
// and the key, and leaves the table as it was.
class ZKTileLoader : public engine::Behaviour {
public:
    using TileTable = std::map<std::string, std::shared_ptr<ZKTile>, std::less<>>;

    static inline engine::Ref<ZKTileLoader> m_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Loads on the scene's loader; nothing when there is none.
    static void Load(const std::string& filename);
    // While the editor's testing flag is set the editor's temporary tiles file is read instead.
    void LoadNonStatic(const std::string& filename);
    // The current loader's table, or none without a loader.
    static const TileTable* tileList();

    // The level files' forms of the tile values; each throws LevelDataError on a text that is
    // not of its form.
    static enCellType GetTileTypeFromName(std::string_view name);
    static CoinCurveGenerator::JumpType GetJumpTypeFromName(std::string_view name);
    static PowerUpType GetPowerupTypeFromName(std::string_view name);
    static KXObstacleType GetObstacleTypeFromName(std::string_view name);
    static KXObstacleDefinition::AnimationType GetObstacleAnimationTypeFromName(std::string_view name);
    static KXObstacleDefinition::HitSound GetObstacleHitSoundFromName(std::string_view name);
    static KXObstacleDefinition::IdleSound GetObstacleIdleSoundFromName(std::string_view name);
    // 1 (once) for an empty text, else the number of a wrap-mode name.
    static int GetWrapModeFromName(std::string_view type);
    static glm::vec3 GetVectorFromString(std::string_view vect);

    TileTable dict;

private:
    static std::shared_ptr<ZKTile> ReadTile(const JSONNode& node, const LevelRecordPlace& place);
};
