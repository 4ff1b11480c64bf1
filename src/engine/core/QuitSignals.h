#pragma once

namespace engine {

// SIGTERM and SIGINT for a run without a window (a windowed run gets them as SDL's quit event):
// the frame under way ends, then the run stops as a quit does. A second signal ends the process
// at once, for a run that no longer stops by itself.
class QuitSignals {
public:
    static void Install();
    static bool Received();
    static void ResetForTests();
};

}  // namespace engine
