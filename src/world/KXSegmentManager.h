#pragma once

#include <array>

// The class-wide segment chooser. So far it keeps its two timers and their reset; choosing and
// queuing segments comes with the segment loader.
class KXSegmentManager {
public:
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

    // Chooses numSegments segments and queues their tiles.
    static void AddSegments(int numSegments);
    // Advances the timers by the frame time while a run is playing and not paused.
    static void Update();
    // Start values for the next run.
    static void ResetData();
    static void SortSegments();
};
