#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

// The word of the day as the screens show it: the prize for finishing today's word, the
// collected letters over the outline of the whole word, and the time left until the local
// midnight that brings the next word.
namespace dailyword {

// Today's prize from the daily rewards: coins, or gems when negative.
int TodaysPrize();
// "WIN " and the prize's amount in `text`, with the icon of its currency shown.
void ShowPrize(const engine::Ref<engine::UIText>& text, const engine::Ref<engine::GameObject>& coin,
               const engine::Ref<engine::GameObject>& gem);
// The whole word in `outline`, centred on its parent, and the collected letters in `collected`
// from the same left edge, both upper case.
void PositionWOD(const engine::Ref<engine::UIText>& outline, const engine::Ref<engine::UIText>& collected);
// Whole seconds from now until the next local midnight.
long long SecondsToMidnight();
// hh:mm:ss of a time left, the hours within the day.
std::string Countdown(long long seconds);

}  // namespace dailyword
