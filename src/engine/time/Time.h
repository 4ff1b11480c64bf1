#pragma once

namespace engine {

// Frame time as the game sees it. The frame loop advances it once per frame; headless runs
// advance it by a fixed step so a run is the same every time.
class Time {
public:
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Game time since start, scaled.
    static double CurrentTime() { return time_; }
    static double UnscaledTime() { return unscaledTime_; }
    // Real seconds since start; in fixed-step runs it follows the fixed steps.
    static double RealtimeSinceStartup() { return realtime_; }
    static long long FrameCount() { return frameCount_; }
    static float MaximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Called by the frame loop with the real seconds the last frame took.
    static void Advance(double unscaledSeconds);
    static void Reset();

private:
    static float deltaTime_;
    static float unscaledDeltaTime_;
    static float timeScale_;
    static double time_;
    static double unscaledTime_;
    static double realtime_;
    static long long frameCount_;
    static float maximumDeltaTime_;
    static int targetFrameRate_;
};

}  // namespace engine
