#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/KXSegmentManager.h"
#include "world/SegmentSpawnLoc.h"

class JSONNode;
struct LevelRecordPlace;

// The game scene's reader of the segments file, run right after the tiles file: it turns every
// segment into the chooser's segment of loaded tiles and sorts it by its spawn location into the
// chooser's nine lists. The whole file is read into fresh lists that replace the chooser's only
// when it is good; a bad file raises one LevelDataError naming the file, the segment and the key.
// A file whose segments hold no tile at all, or a segment whose spawn speeds take in none of the
// chooser's speed bands, is a bad file: a run on it would have no track.
class ZKSegmentLoader : public engine::Behaviour {
public:
    static inline engine::Ref<ZKSegmentLoader> m_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Loads on the scene's loader; nothing when there is none.
    static void Load(const std::string& filename);
    // While the editor's testing flag is set the editor's temporary segments file is read, and the
    // segments it marks for testing, when there are any, make up the whole track.
    void LoadNonStatic(const std::string& filename);
    // Anywhere for an empty text; a name or number outside the enumeration is an error.
    static SegmentSpawnLoc GetSpawnLocFromName(std::string_view loc);

private:
    // The chooser's lists in the order they are stored and logged.
    enum List { City, Park, Glider, Glider2, Boost, FromParkTransition, FromCityTransition, MegaRamp, Tutorial, Count };
    using Lists = std::array<KXSegmentManager::SegmentList, Count>;

    static void Route(SegmentSpawnLoc location, const std::shared_ptr<KXSegmentManager::KXSegment>& segment, Lists& lists,
                      bool tutorialToo);
    static std::shared_ptr<KXSegmentManager::KXSegment> ReadSegment(const JSONNode& node, const LevelRecordPlace& place,
                                                                  bool& shouldTest, SegmentSpawnLoc& location);
    static bool AnyTile(const Lists& lists);
    static void Store(Lists& lists);
};
