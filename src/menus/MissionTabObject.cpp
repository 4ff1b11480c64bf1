/*
 * Fills one mission row and plays the change from a finished mission to the next. AnimateComplete
 * stores the next mission and starts ScaleUpDown, which pulses the lit star and then starts
 * ScrollOffThenOnScreen; that slides the row away, swaps in the stored mission out of sight and
 * slides the row back. Both routines run on csKorrin rather than on the row, so after a wait they
 * ask OwnerAlive before they use the row's members. IsAnimating spans the pulse and the slide.
 */
#include "menus/MissionTabObject.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtx/compatibility.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "progression/Mission.h"
#include "world/csKorrin.h"
#include "menus/screens/ScreenParts.h"

using screenparts::SetActive;

namespace {

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

// The words of `text` in lines no wider than `width` in the text's font.
std::string Wrapped(const engine::UIText& label, const std::string& text, float width) {
    // A width of zero or less turns wrapping off.
    if (width <= 0.0f) return text;
    std::string out;
    std::string line;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(pos, end - pos);
        const std::string longer = line.empty() ? word : line + " " + word;
        // With a width of 100, if "Collect 500" measures 80 and "Collect 500 coins" 120, "coins"
        // opens the next line. A single word wider than the limit is kept whole, because an empty
        // line takes its first word unmeasured.
        if (!line.empty() && label.EstimateBounds(longer).x > width) {
            out += line + "\n";
            line = word;
        } else {
            line = longer;
        }
        // Steps over the space. After the last word this gives size + 1, which ends the loop.
        pos = end + 1;
    }
    return out + line;
}

// A run that starts again takes the rows' animations down where they stand.
bool RunStarted() { return GameData::GameState == GameState::Playing; }

}  // namespace

void MissionTabObject::UpdateWithMission(const Mission& mission, bool resetPos) {
    engine::GameObject* parent = ParentObject.Get();
    // Captured once, before any slide can have moved the row. The call made in mid-slide finds the
    // row off screen, and the kUncaptured test stops it from storing that place as the start.
    if (startPos == kUncaptured && parent != nullptr) startPos = parent->transform()->LocalPosition();
    const bool complete = mission.Progress() >= static_cast<float>(mission.Goal());
    SetActive(SkipMission, !complete);
    SetActive(CompleteMission, complete);
    const std::string word = complete ? "COMPLETE" : "SKIP";
    SetText(Skip, word);
    SetText(SkipBack, word);
    for (const auto& star : Stars) SetActive(star, false);
    if (engine::UIText* description = Description.Get()) {
        description->SetText(Wrapped(*description, Mission::GenerateDescriptionFromMission(mission), DescriptionWidth));
    }
    if (mission.Type() == MissionType::NoMoreMissions) {
        SetText(Progress, "");
    } else {
        const int stars = mission.Stars();
        // Missions count stars from 1 and the list from 0, so a three-star mission lights Stars[2]
        // alone. A count outside the list lights none.
        if (stars >= 1 && stars <= static_cast<int>(Stars.size())) {
            SetActive(Stars[static_cast<std::size_t>(stars - 1)], true);
            activeStars = stars - 1;
        }
        SetText(Progress, ZKUtility::NumberWithCommas(std::lround(mission.Progress())) + " / " +
                              ZKUtility::NumberWithCommas(mission.Goal()));
    }
    // Only the address is kept, so the mission must outlive its time in this row. The same holds
    // for nextMission, which is read well after AnimateComplete returns.
    currentMission = &mission;
    if (resetPos) ResetToStartPos();
}

void MissionTabObject::ResetToStartPos() {
    if (engine::GameObject* parent = ParentObject.Get(); parent != nullptr && startPos != kUncaptured) {
        parent->transform()->SetLocalPosition(startPos);
    }
    IsAnimating = false;
}

void MissionTabObject::AnimateComplete(const Mission& next) {
    nextMission = &next;
    // Without a mission or a star to pulse nothing starts, and the row keeps its present text,
    // since the swap happens only in the slide that follows the pulse.
    if (currentMission == nullptr || activeStars < 0 || activeStars >= static_cast<int>(Stars.size())) return;
    csKorrin* korrin = csKorrin::Instance.Get();
    if (korrin == nullptr) return;
    korrin->StartRoutine(ScaleUpDown(Stars[static_cast<std::size_t>(activeStars)], glm::vec3(1.2f), 0.7f));
    IsAnimating = true;
}

engine::Routine MissionTabObject::ScaleUpDown(engine::Ref<engine::GameObject> objToScale, glm::vec3 scaleTo, float time) {
    const float half = time / 2.0f;
    if (!objToScale) co_return;
    const glm::vec3 start = objToScale->transform()->LocalScale();
    for (int leg = 0; leg < 2; ++leg) {
        const glm::vec3 from = leg == 0 ? start : scaleTo;
        const glm::vec3 to = leg == 0 ? scaleTo : start;
        float t = 0.0f;
        while (t < half) {
            t += engine::Time::DeltaTime();
            if (RunStarted() || !OwnerAlive() || !objToScale) co_return;
            // The last frame usually overshoots: with half at 0.35 and t at 0.36 the fraction is
            // held at 1, so the leg ends exactly on its target.
            objToScale->transform()->SetLocalScale(glm::lerp(from, to, std::min(t / half, 1.0f)));
            co_await engine::EndOfFrame{};
        }
    }
    // The loop can end straight after a wait, so the owner is checked once more before
    // ParentObject is read.
    if (!OwnerAlive()) co_return;
    engine::GameObject* parent = ParentObject.Get();
    csKorrin* korrin = csKorrin::Instance.Get();
    if (parent == nullptr || korrin == nullptr) co_return;
    // The row's own y and z go into both off-screen points, which keeps the slide level: out to
    // kScrollX, then in from -kScrollX.
    const glm::vec3 at = parent->transform()->LocalPosition();
    korrin->StartRoutine(
        ScrollOffThenOnScreen(ParentObject, glm::vec3(kScrollX, at.y, at.z), glm::vec3(-kScrollX, at.y, at.z), 1.0f));
}

engine::Routine MissionTabObject::ScrollOffThenOnScreen(engine::Ref<engine::GameObject> objToScroll,
                                                        glm::vec3 posOffScreenRight, glm::vec3 posOffScreenLeft,
                                                        float time) {
    const float half = time / 2.0f;
    if (!objToScroll) co_return;
    // The return ends where the row stood when this slide began, which is read here and not taken
    // from startPos.
    const glm::vec3 rest = objToScroll->transform()->LocalPosition();
    GameAudioController::PlayMissionBack();
    float t = 0.0f;
    while (t < half) {
        t += engine::Time::DeltaTime();
        if (RunStarted() || !OwnerAlive() || !objToScroll) co_return;
        objToScroll->transform()->SetLocalPosition(glm::lerp(rest, posOffScreenRight, std::min(t / half, 1.0f)));
        co_await engine::EndOfFrame{};
    }
    if (!OwnerAlive() || !objToScroll) co_return;
    objToScroll->transform()->SetLocalPosition(posOffScreenLeft);
    // Swapped while the row is off screen. A resetPos of true would put the row back in view at
    // once and clear IsAnimating halfway through.
    if (nextMission != nullptr) UpdateWithMission(*nextMission, false);
    co_await engine::NextFrame{};
    if (!OwnerAlive()) co_return;
    t = 0.0f;
    bool forwardPlayed = false;
    while (t < half) {
        t += engine::Time::DeltaTime();
        // With half at 0.5 seconds the sound falls in the last 0.1 of the return. The flag keeps
        // later frames from playing it again.
        if (!forwardPlayed && t > 0.4f) {
            forwardPlayed = true;
            GameAudioController::PlayMissionForward();
        }
        if (RunStarted() || !OwnerAlive() || !objToScroll) co_return;
        objToScroll->transform()->SetLocalPosition(glm::lerp(posOffScreenLeft, rest, std::min(t / half, 1.0f)));
        co_await engine::EndOfFrame{};
    }
    // Reached only when the slide runs to its end; after an early exit IsAnimating stays set until
    // ResetToStartPos clears it.
    if (OwnerAlive()) IsAnimating = false;
}
