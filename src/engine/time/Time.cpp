/*
 * Holds the game's clocks as static values that Advance moves on together, once per call.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

float Time::deltaTime_ = 0.0f;
float Time::unscaledDeltaTime_ = 0.0f;
float Time::timeScale_ = 1.0f;
double Time::time_ = 0.0;
double Time::unscaledTime_ = 0.0;
double Time::realtime_ = 0.0;
long long Time::frameCount_ = 0;
float Time::maximumDeltaTime_ = 1.0f / 3.0f;
int Time::targetFrameRate_ = -1;

void Time::Advance(double unscaledSeconds) {
    // Real time takes the whole duration, the other clocks the capped step. A 2 second stall at
    // scale 0.5 adds 2 here, about 0.333 to unscaled time and 0.167 to game time.
    realtime_ += std::max(0.0, unscaledSeconds);
    // A long stall (a debugger, a dragged window) must not throw the game a huge step.
    const double step = std::clamp(unscaledSeconds, 0.0, static_cast<double>(maximumDeltaTime_));
    unscaledDeltaTime_ = static_cast<float>(step);
    deltaTime_ = static_cast<float>(step * timeScale_);
    unscaledTime_ += step;
    time_ += step * timeScale_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    timeScale_ = 1.0f;
    time_ = unscaledTime_ = realtime_ = 0.0;
    frameCount_ = 0;
    maximumDeltaTime_ = 1.0f / 3.0f;
    targetFrameRate_ = -1;
}

}  // namespace engine
