// Reading one segment object of the segments file.
#include <algorithm>

#include "leveldata/LevelFields.h"
#include "leveldata/LevelText.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"

namespace {

// A segment whose speeds take in none of the chooser's speed bands would never be drawn.
void CheckSpawnSpeeds(const KXSegmentManager::KXSegment& segment, const LevelRecordPlace& place) {
    // The error texts name the first band as the slowest and the last as the fastest, so the tests
    // below rely on spawnSpeeds being in rising order.
    const float lowest = segment.MinSpawnDistance;
    const float highest = segment.MaxSpawnDistance;
    const auto& bands = KXSegmentManager::spawnSpeeds;
    const auto text = [](float v) { return LevelText::General(v); };
    // A highest of zero skips this test and the one against the slowest band, so 5 to 0 is not
    // refused as a reversed range, while 5 to 3 is.
    if (highest != 0.0f && lowest > highest) {
        place.Fail("MinSpawnDistance", text(lowest) + " is above the MaxSpawnDistance " + text(highest));
    }
    if (lowest > bands.back()) {
        place.Fail("MinSpawnDistance", text(lowest) + " is above the fastest spawn speed " + text(bands.back()));
    }
    if (highest != 0.0f && highest < bands.front()) {
        place.Fail("MaxSpawnDistance", text(highest) + " is below the slowest spawn speed " + text(bands.front()));
    }
    // Catches a range that passes the tests above yet falls between two neighbouring bands: were
    // they 10 and 20, the range 12 to 18 could reach this line.
    if (std::none_of(bands.begin(), bands.end(), [&](float s) { return segment.TakesSpeed(s); })) {
        place.Fail("MinSpawnDistance", text(lowest) + " to " + text(highest) + " takes in none of the spawn speeds");
    }
}

}  // namespace

// Looks up tiles in the table ZKTileLoader holds at this moment, so the tiles file has to be
// loaded first. shouldTest and location go back through the references; the rest is put into the
// returned segment.
std::shared_ptr<KXSegmentManager::KXSegment> ZKSegmentLoader::ReadSegment(const JSONNode& node,
                                                                          const LevelRecordPlace& place,
                                                                          bool& shouldTest, SegmentSpawnLoc& location) {
    const LevelFields f(node, place);
    auto segment = std::make_shared<KXSegmentManager::KXSegment>();
    const ZKTileLoader::TileTable* tiles = ZKTileLoader::tileList();
    const std::vector<JSONNode>& names = f.List("Tiles");
    segment->Definitions.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i].Value();
        const std::string which = "element " + std::to_string(i) + " \"" + name + "\"";
        // Tested inside the loop, so a segment with an empty tile list is read even when there is
        // no table.
        if (!tiles) place.Fail("Tiles", which + ": there is no tile table to look it up in");
        auto found = tiles->find(name);
        if (names[i].IsObject() || names[i].IsArray() || found == tiles->end()) {
            place.Fail("Tiles", which + " names no loaded tile");
        }
        // Copies the shared pointer, not the tile: segments naming the same tile share one ZKTile,
        // and a name listed twice gives two entries.
        segment->Definitions.push_back(found->second);
    }
    segment->Name = f.Text("Name");
    shouldTest = f.LenientFlag("ShouldTest");
    segment->MinSpawnDistance = f.Float("MinSpawnDistance");
    segment->MaxSpawnDistance = f.Float("MaxSpawnDistance");
    segment->TimeUntilNextAllowed = f.Float("TimeUntilNextAllowed");
    // Has to follow the reading of both spawn distances, which it takes from the segment.
    CheckSpawnSpeeds(*segment, place);
    try {
        location = GetSpawnLocFromName(f.Text("location"));
    } catch (const LevelDataError&) {
        // Replaces the converter's error, which knows only the text, with one that carries the
        // place and the key.
        place.Fail("location", "\"" + f.Text("location") + "\" is not a spawn location");
    }
    return segment;
}
