/*
 * Reads the segments of a level file, sorts them by spawn location into nine lists and hands those
 * to KXSegmentManager. The static Load passes the request to the loader registered in Awake. All
 * reading goes into local lists and Store runs last, so an exception on the way leaves the
 * manager's lists as they were. In testing mode a second set of lists gathers the segments marked
 * for testing and can replace the normal set.
 */
#include "leveldata/ZKSegmentLoader.h"

#include <algorithm>

#include "foundation/state/GameData.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/EditorTestRun.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelFields.h"
#include "leveldata/LevelSource.h"

void ZKSegmentLoader::Awake() { m_Instance = this; }

void ZKSegmentLoader::OnDestroy() {
    // Clears the registration only if it is still this loader's, so one that registered later
    // stays in place.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void ZKSegmentLoader::Load(const std::string& filename) {
    // Without a registered loader the call does nothing.
    if (ZKSegmentLoader* loader = m_Instance.Get()) loader->LoadNonStatic(filename);
}

SegmentSpawnLoc ZKSegmentLoader::GetSpawnLocFromName(std::string_view loc) {
    // A blank text means no restriction, while an unknown name throws.
    if (LevelText::Trim(loc).empty()) return SegmentSpawnLoc::Anywhere;
    if (auto value = ParseLevelEnum<SegmentSpawnLoc>(loc)) return *value;
    throw LevelDataError("\"" + std::string(loc) + "\" is not a spawn location");
}

void ZKSegmentLoader::LoadNonStatic(const std::string& filename) {
    const LevelSource source = LevelSource::Open(filename, "tempeditorfile_segments.json");
    const LevelRecordPlace top{source.name, ""};
    const JSONNode root = source.Parse();
    const std::vector<JSONNode>& segments = LevelFields(root, top).List("Segments");
    Lists normal;
    Lists test;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        LevelRecordPlace place{source.name, "segment " + std::to_string(i)};
        const LevelFields f(segments[i], place);
        // Skipped before the name or content is read, so an unfinished development segment cannot
        // stop the load with an error in those.
        if (f.LenientFlag("EditorDev")) continue;
        // From here on errors carry the name too: "segment 4" becomes, say, segment "Bridge"
        // (index 4).
        place.record = "segment \"" + f.Text("Name") + "\" (index " + std::to_string(i) + ")";
        bool shouldTest = false;
        SegmentSpawnLoc location = SegmentSpawnLoc::Anywhere;
        auto segment = ReadSegment(segments[i], place, shouldTest, location);
        // Segments marked for testing go into the normal lists as well, so that set is complete if
        // the test set is not chosen.
        Route(location, segment, normal, true);
        if (EditorTestRun::IsInTestingMode && shouldTest) Route(location, segment, test, false);
    }
    // Only these five lists decide. A lone test segment routed to MegaRamp or a transition list
    // leaves this false, and the normal set is used.
    const bool testing = !test[City].empty() || !test[Park].empty() || !test[Glider].empty() ||
                         !test[Glider2].empty() || !test[Boost].empty();
    Lists& chosen = testing ? test : normal;
    // Checked before Store, while the manager still holds its previous lists.
    if (!AnyTile(chosen)) top.Fail("Segments", "no segment has a tile, so a run would have no track");
    Store(chosen);
}

bool ZKSegmentLoader::AnyTile(const Lists& lists) {
    return std::any_of(lists.begin(), lists.end(), [](const KXSegmentManager::SegmentList& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& segment) { return !segment->Definitions.empty(); });
    });
}

// A segment that fits two places is shared, not copied: Anywhere puts the same pointer into City
// and Park, so it counts in the length of both. With tutorialToo false a tutorial segment is
// dropped, which keeps tutorials out of the test set.
void ZKSegmentLoader::Route(SegmentSpawnLoc location, const std::shared_ptr<KXSegmentManager::KXSegment>& segment,
                            Lists& lists, bool tutorialToo) {
    // Count is no real list, so as the default it means there is no second one.
    auto add = [&](List a, List b = Count) {
        lists[a].push_back(segment);
        if (b != Count) lists[b].push_back(segment);
    };
    switch (location) {
        case SegmentSpawnLoc::Anywhere: add(City, Park); break;
        case SegmentSpawnLoc::City: add(City); break;
        case SegmentSpawnLoc::Park: add(Park); break;
        case SegmentSpawnLoc::Glider: add(Glider); break;
        case SegmentSpawnLoc::Glider2: add(Glider2); break;
        case SegmentSpawnLoc::Boost: add(Boost); break;
        case SegmentSpawnLoc::GliderOrBoost: add(Glider, Boost); break;
        case SegmentSpawnLoc::TransitionFromCity: add(FromCityTransition); break;
        case SegmentSpawnLoc::TransitionFromPark: add(FromParkTransition); break;
        case SegmentSpawnLoc::TransitionGeneric: add(FromCityTransition, FromParkTransition); break;
        case SegmentSpawnLoc::GliderStart: add(MegaRamp); break;
        case SegmentSpawnLoc::Tutorial:
            if (tutorialToo) add(Tutorial);
            break;
    }
}

void ZKSegmentLoader::Store(Lists& lists) {
    using M = KXSegmentManager;
    // Targets and labels are indexed by the List enumerators, so both tables must follow the
    // enum's order; a new list needs an entry in each.
    M::SegmentList* targets[Count] = {&M::CitySegments,         &M::ParkSegments,    &M::GliderSegments,
                                      &M::GliderSegments2,      &M::BoostSegments,   &M::FromParkTransitionSegments,
                                      &M::FromCityTransitionSegments, &M::MegaRampSegments, &M::TutorialSegments};
    static constexpr const char* labels[Count] = {
        "City segments length: ",         "Park segments length: ",    "Glider segments length: ",
        "Glider segments 2 length: ",     "Boost segments length: ",   "From Park transition segments length: ",
        "From City transition segments length: ", "Mega Ramp segments length: ", "Tutorial segments length: "};
    // Swapping moves the old segments into the caller's local lists. They are released only when
    // LoadNonStatic returns, after the spawn queue below has been cleared.
    for (int i = 0; i < Count; ++i) targets[i]->swap(lists[i]);
    for (int i = 0; i < Count; ++i) ZKDebug::Log(labels[i] + std::to_string(targets[i]->size()));
    // The lists just swapped in are in file order, so a sorted state noted for the old ones no
    // longer holds.
    M::HasSortedLists = false;
    // The queue may still hold tiles of the level data just replaced; they must not outlive it.
    GameData::TileSpawnList.clear();
}
