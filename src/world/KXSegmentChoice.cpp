// The segment chooser's rules: which list the next segment comes from, and the draw from it.
#include <limits>

#include "engine/random/Random.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKDebug.h"
#include "world/KXSegmentManager.h"

using Bucket = KXSegmentManager::Bucket;
using SortedList = KXSegmentManager::SortedList;

// The order matters twice: OrFallback takes the first filled bucket in this order, and FirstGap
// uses a category's position to find its flags in gapLogged_. A tenth entry would need two more
// flags there.
std::array<KXSegmentManager::Category, 9> KXSegmentManager::Categories() {
    return {{{&CitySegments, &SortedCitySegments, "city"},
             {&ParkSegments, &SortedParkSegments, "park"},
             {&BoostSegments, &SortedBoostSegments, "boost"},
             {&GliderSegments, &SortedGliderSegments, "glider"},
             {&GliderSegments2, &SortedGliderSegments2, "glider 2"},
             {&FromParkTransitionSegments, &SortedFromParkTransitionSegments, "from-park transition"},
             {&FromCityTransitionSegments, &SortedFromCityTransitionSegments, "from-city transition"},
             {&MegaRampSegments, &SortedMegaRampSegments, "mega ramp"},
             {&TutorialSegments, &SortedTutorialSegments, "tutorial"}}};
}

// A segment goes into the bucket of each speed it takes: a range of 0.5 to 0.6 puts it in bands 1,
// 2 and 3. The buckets hold plain pointers to segments the lists own, so a list that changes must
// be sorted again before the next draw. The lock sits on the segment itself and so counts in all
// its bands.
void KXSegmentManager::SortSegments() {
    for (const Category& c : Categories()) {
        for (std::size_t i = 0; i < spawnSpeeds.size(); ++i) {
            const float s = spawnSpeeds[i];
            Bucket& bucket = (*c.sorted)[i];
            bucket.clear();
            for (const auto& segment : *c.list) {
                if (segment->TakesSpeed(s)) bucket.push_back(segment.get());
            }
        }
    }
    gapLogged_.fill(false);
    HasSortedLists = true;
}

void KXSegmentManager::ClearLists() {
    for (const Category& c : Categories()) {
        c.list->clear();
        for (Bucket& bucket : *c.sorted) bucket.clear();
    }
    // Makes the next AddSegments sort again before it draws.
    HasSortedLists = false;
}

Bucket* KXSegmentManager::InBandOrBandZero(SortedList& sorted, int band) {
    if (!sorted[band].empty()) return &sorted[band];
    if (!sorted[0].empty()) return &sorted[0];
    return nullptr;
}

// The band is used as an index unchecked and must be 0 to 7, as SpeedBand gives it.
Bucket* KXSegmentManager::OrFallback(SortedList& sorted, int band) {
    if (Bucket* bucket = InBandOrBandZero(sorted, band)) return bucket;
    // The city list holds every Anywhere segment; after it, any bucket of any list will do.
    Bucket* fallback = InBandOrBandZero(SortedCitySegments, band);
    // The loops run to the end, but only the first filled bucket is kept, and only if the city
    // list gave none.
    for (const Category& c : Categories()) {
        for (Bucket& b : *c.sorted) {
            if (!fallback && !b.empty()) fallback = &b;
        }
    }
    // Band 0's bucket stands for the whole list here, so a gap is reported once per list,
    // whichever band ran into it.
    if (FirstGap(sorted[0], 0)) {
        ZKDebug::LogWarning(std::string("KXSegmentManager: the ") + NameOf(sorted[0]) + " list has no segment for speed band " +
                            std::to_string(band) + " nor for band 0; " +
                            (fallback ? "taking another list's segment" : "no list holds a segment"));
    }
    return fallback;
}

// The rules are tried in order of priority: flight, boost, glide, transition, then the sub-theme.
// Picking is not a mere query: it resets timers and flags, so a second call in the same frame can
// answer with another list. AddSegments relies on that when a draw meets a locked segment.
Bucket* KXSegmentManager::PickList(int band) {
    if (GameData::SpawnFlightTiles && !SortedGliderSegments[band].empty()) return &SortedGliderSegments[band];
    if (GameData::SpawnFlightTiles2 && !SortedGliderSegments2[band].empty()) return &SortedGliderSegments2[band];
    if (GameData::SpawnBoostTiles && !SortedBoostSegments[band].empty()) return &SortedBoostSegments[band];
    const bool park = GameData::CurrentSubTheme == enCellSubTheme::Park;
    Bucket& fromPark = SortedFromParkTransitionSegments[band];
    // From the park a glide takes two picks. The first returns a way out of the park and sets
    // transitionedFromPark, which bars this rule while the sub-theme is still Park. Once it has
    // changed, the next pick clears the flag and returns the mega ramp.
    if (timeSinceGlider >= TimeBetweenGlides && !fromPark.empty() && !(park && transitionedFromPark)) {
        timeSinceTransition = 0.0f;
        if (park) {
            transitionedFromPark = true;
            return &fromPark;
        }
        transitionedFromPark = false;
        timeSinceGlider = 0.0f;
        // Update stops adding to timeSinceGlider while this is off, so the next wait for a glide
        // starts only when it is switched on again.
        GameData::CanUpdateGlider = false;
        TimeBetweenGlides = engine::Random::Range(MinGlideTime, MaxGlideTime);
        return OrFallback(SortedMegaRampSegments, band);
    }
    Bucket& fromCity = SortedFromCityTransitionSegments[band];
    // Both ways must have a segment in this band. The timer is reset even if the draw then fails,
    // so the next pass falls through to the sub-theme's list.
    if (timeSinceTransition >= TimeBetweenTransitions && !fromPark.empty() && !fromCity.empty()) {
        timeSinceTransition = 0.0f;
        return park ? &fromPark : &fromCity;
    }
    switch (GameData::CurrentSubTheme) {
        case enCellSubTheme::Park:
            return OrFallback(SortedParkSegments, band);
        case enCellSubTheme::Tutorial:
            if (Bucket* bucket = InBandOrBandZero(SortedTutorialSegments, band)) return bucket;
            // The tutorial's segments are used up: the run goes on in the city.
            GameData::CurrentSubTheme = enCellSubTheme::City;
            // Recurses once at most, since the sub-theme is now City and cannot reach this case
            // again.
            return PickList(band);
        default:
            return OrFallback(SortedCitySegments, band);
    }
}

KXSegmentManager::KXSegment* KXSegmentManager::Draw(Bucket& bucket, bool anyUsable) {
    const int size = static_cast<int>(bucket.size());
    if (size == 0) return nullptr;
    const int drawn = engine::Random::Range(0, size);
    if (bucket[drawn] && bucket[drawn]->Usable()) return bucket[drawn];
    KXSegment* usable = nullptr;
    KXSegment* leastRecentlyLocked = nullptr;
    double earliest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < size; ++i) {
        // The scan starts at the drawn index and wraps: with 5 segments and a draw of 3 it visits
        // 3, 4, 0, 1, 2. The first usable one found therefore still depends on the draw.
        KXSegment* s = bucket[(drawn + i) % size];
        if (!s) continue;
        if (s->Usable()) {
            if (!usable) usable = s;
        } else if (s->LockedAt() < earliest) {
            earliest = s->LockedAt();
            leastRecentlyLocked = s;
        }
    }
    if (!usable) {
        if (FirstGap(bucket, 1)) {
            ZKDebug::LogWarning(std::string("KXSegmentManager: every segment of the ") + NameOf(bucket) +
                                " list is locked; taking the least recently locked");
        }
        // This segment is still locked; Queue locks it anew if it has a lock time.
        return leastRecentlyLocked;
    }
    // Answering none although a usable segment exists lets AddSegments ask PickList again, whose
    // rules may have moved on; its last pass sets anyUsable.
    return anyUsable ? usable : nullptr;
}

// Buckets are told apart by address, so the argument must be one of the table's own buckets, not a
// copy.
const char* KXSegmentManager::NameOf(const Bucket& bucket) {
    for (const Category& c : Categories()) {
        for (const Bucket& b : *c.sorted) {
            if (&b == &bucket) return c.name;
        }
    }
    return "unknown";
}

bool KXSegmentManager::FirstGap(const Bucket& bucket, int kind) {
    const auto categories = Categories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        for (const Bucket& b : *categories[i].sorted) {
            if (&b != &bucket) continue;
            // Two flags per category: city has 0 and 1, park 2 and 3, tutorial 16 and 17. Asking
            // sets the flag, so call this only when the warning will follow.
            bool& logged = gapLogged_[i * 2 + static_cast<std::size_t>(kind)];
            const bool first = !logged;
            logged = true;
            return first;
        }
    }
    return false;
}
