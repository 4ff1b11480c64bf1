#pragma once

#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// The groups of a full screen that slide along y: while the screen is closed each rests an
// offset away from its place (the buttons below, the panel above), and they slide home when it
// opens and away again before it leaves. The screen keeps the objects and rest positions; the
// slide points at them, so it must not outlive the screen.
class ScreenSlide {
public:
    static constexpr std::size_t kMaxParts = 5;
    // Directions a part leaves in.
    static constexpr float Down = -1.0f;
    static constexpr float Up = 1.0f;

    ScreenSlide() = default;
    // A copy of a screen starts with no parts: the parts it would copy are the original's.
    ScreenSlide(const ScreenSlide&) {}
    ScreenSlide& operator=(const ScreenSlide&) {
        count_ = 0;
        return *this;
    }

    void Add(const engine::Ref<engine::GameObject>& object, const glm::vec3& rest, float away);
    // Every part `offset` away from its place at once (0: at its place).
    void PlaceAway(float offset) const;
    // Starts every part's ease-in-out slide to `offset` away from its place over `time`.
    void SlideAway(float offset, float time) const;

    // Holds `animating` while every part slides home from `offset` away.
    engine::Routine In(bool& animating, float offset, float time) const;
    // Holds `animating` while every part slides `offset` away, then runs `finish`.
    engine::Routine Out(bool& animating, float offset, float time, std::function<void()> finish) const;

private:
    struct Part {
        const engine::Ref<engine::GameObject>* object = nullptr;
        const glm::vec3* rest = nullptr;
        float away = 0.0f;
    };
    std::array<Part, kMaxParts> parts_{};
    std::size_t count_ = 0;
};
