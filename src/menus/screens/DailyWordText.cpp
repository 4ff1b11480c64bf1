/*
 * Works out the daily word's prize, its centred letters and its countdown. The word and the number
 * of days completed are read from DailyTaskManager on each call; without a manager the word is
 * empty and the prize is the first in the table.
 */
#include "menus/screens/DailyWordText.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "engine/clock/Clock.h"
#include "engine/core/Transform.h"
#include "foundation/persistence/PlayerData.h"
#include "menus/screens/ScreenParts.h"
#include "progression/DailyTaskManager.h"

namespace dailyword {

namespace {

std::string Upper(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string TwoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

int TodaysPrize() {
    const DailyTaskManager* words = DailyTaskManager::Manager.Get();
    const int last = static_cast<int>(PlayerData::DailyRewards.size()) - 1;
    // Past the end of the table the last prize repeats: with 7 entries, 9 completed days give
    // index 6.
    const int day = std::clamp(words ? words->GetDaysCompleted() : 0, 0, last);
    return PlayerData::DailyRewards[static_cast<std::size_t>(day)];
}

void ShowPrize(const engine::Ref<engine::UIText>& text, const engine::Ref<engine::GameObject>& coin,
               const engine::Ref<engine::GameObject>& gem) {
    const int prize = TodaysPrize();
    if (engine::UIText* t = text.Get()) t->SetText("WIN " + std::to_string(std::abs(prize)));
    // A negative prize is paid in gems.
    screenparts::SetActive(coin, prize >= 0);
    screenparts::SetActive(gem, prize < 0);
}

void PositionWOD(const engine::Ref<engine::UIText>& outline, const engine::Ref<engine::UIText>& collected) {
    const DailyTaskManager* words = DailyTaskManager::Manager.Get();
    const std::string word = Upper(words ? words->GetCurrentWord() : std::string());
    engine::UIText* whole = outline.Get();
    if (whole == nullptr) return;
    whole->SetText(word);
    // The letters are laid out from the left: half the word's width to the left centres it.
    glm::vec3 at = whole->transform()->LocalPosition();
    // A word 3 units wide starts at -1.5. The collected letters reuse this position, since
    // centring them by their own width would shift them off the outline.
    at.x = -whole->EstimateBounds(word).x * 0.5f;
    whole->transform()->SetLocalPosition(at);
    if (engine::UIText* letters = collected.Get()) {
        letters->SetText(Upper(words ? words->GetCurrentProgress() : std::string()));
        letters->transform()->SetLocalPosition(at);
    }
}

long long SecondsToMidnight() {
    const engine::DateTime today = engine::Clock::LocalNow();
    const auto midnight = engine::Clock::FromLocal(today.year, today.month, today.day + 1);
    // The clock is read twice, so midnight may pass between the reads; the negative difference
    // then becomes 0.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(midnight - engine::Clock::Now()).count();
    return std::max<long long>(0, left);
}

std::string Countdown(long long seconds) {
    // 3725 seconds give 01:02:05, and a full 86400 wrap round to 00:00:00.
    return TwoDigits(seconds / 3600 % 24) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace dailyword
