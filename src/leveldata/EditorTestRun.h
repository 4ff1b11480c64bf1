#pragma once

// The flags of a test run of a level built in the editor. They live here, below the editor,
// because the level loaders and the runner read them; the editor reaches them as REMain's own.
struct EditorTestRun {
    // Set while a level from the editor is played in "main": the loaders then read the editor's
    // temporary files from the in-memory file table.
    static inline bool IsInTestingMode = false;
    // During a test run the run speed grows as in a normal run only when this is set.
    static inline bool IsIncrementingSpeed = false;
    // The test run's fixed base speed in cells per second when the speed does not grow.
    static inline float TestingSpeed = 0.375f;
};
