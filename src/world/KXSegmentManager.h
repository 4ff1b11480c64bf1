#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class ZKTile;

// The class-wide segment chooser. Each time the streamer finds the tile queue short it picks the
// next segment, by the run speed's band, the flight and boost flags, the glider and transition
// timers and the sub-theme, and appends its tiles to the run state's queue. A segment that was
// used stays locked for its lock time. The chooser never spins and never reads past a list: a
// list that is all locked gives its least recently locked segment, and an empty list falls back
// to the city list (where every Anywhere segment sits); each such gap is logged once.
class KXSegmentManager {
public:
    class KXSegment {
    public:
        std::string Name;
        std::vector<std::shared_ptr<ZKTile>> Definitions;  // shared with the tile table
        bool CanUseSegment = true;
        float TimeUntilNextAllowed = 0.0f;  // seconds; 0 or less: never locked
        float MinSpawnDistance = 0.0f;      // a run speed, despite the name
        float MaxSpawnDistance = 10.0f;     // 0: no upper bound

        // Whether the segment belongs in the speed band of this spawn speed.
        bool TakesSpeed(float speed) const {
            return MinSpawnDistance <= speed && (MaxSpawnDistance == 0.0f || speed <= MaxSpawnDistance);
        }
        // Locks the segment for t seconds of game time.
        void LockSegmentForTime(float t);
        // Whether the segment may be queued now; a lock whose time is up ends here.
        bool Usable();
        double LockedAt() const { return lockedAt_; }

    private:
        double lockedAt_ = -1.0;
        double unlockAt_ = 0.0;
    };
    using SegmentList = std::vector<std::shared_ptr<KXSegment>>;
    using Bucket = std::vector<KXSegment*>;
    using SortedList = std::array<Bucket, 8>;

    static constexpr float StartMinGlideTime = 1.0f;
    static constexpr float StartMaxGlideTime = 120.0f;
    static constexpr float MinGlideTime = 60.0f;
    static constexpr float MaxGlideTime = 180.0f;
    static constexpr float TimeBetweenTransitions = 30.0f;

    static inline float timeSinceGlider = 0.0f;
    static inline float timeSinceTransition = 0.0f;
    static inline float TimeBetweenGlides = 120.0f;
    static inline bool transitionedFromPark = false;
    static inline bool HasSortedLists = false;
    static constexpr std::array<float, 8> spawnSpeeds{0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f};

    static inline SegmentList CitySegments, ParkSegments, BoostSegments, GliderSegments, GliderSegments2,
        FromParkTransitionSegments, FromCityTransitionSegments, MegaRampSegments, TutorialSegments;
    static inline SortedList SortedCitySegments, SortedParkSegments, SortedBoostSegments, SortedGliderSegments,
        SortedGliderSegments2, SortedFromParkTransitionSegments, SortedFromCityTransitionSegments,
        SortedMegaRampSegments, SortedTutorialSegments;

    // Chooses numSegments segments and queues their tiles.
    static void AddSegments(int numSegments);
    // Advances the timers by the frame time while a run is playing and not paused.
    static void Update();
    // Start values for the next run.
    static void ResetData();
    static void SortSegments();
    // The speed band of a run speed: the first band whose upper speed it does not pass; 0 above all.
    static int SpeedBand(float speed);
    // Empties the nine lists and their sorted tables (for tests and a fresh load).
    static void ClearLists();

private:
    struct Category {
        SegmentList* list;
        SortedList* sorted;
        const char* name;
    };
    static std::array<Category, 9> Categories();
    // The bucket the rules choose; none only when no list holds any segment.
    static Bucket* PickList(int band);
    static Bucket* InBandOrBandZero(SortedList& sorted, int band);
    static Bucket* OrFallback(SortedList& sorted, int band);
    // A usable segment of the bucket, or none to choose again; with anyUsable set, or when every
    // segment is locked, it never answers none.
    static KXSegment* Draw(Bucket& bucket, bool anyUsable);
    static void Queue(KXSegment& segment);
    // True the first time a gap of this kind (0 empty, 1 all locked) shows in the bucket's list
    // since the lists were last sorted.
    static bool FirstGap(const Bucket& bucket, int kind);
    static const char* NameOf(const Bucket& bucket);

    static inline std::array<bool, 18> gapLogged_{};
};
