/*
 * Polls the best score each frame and rewrites the listed texts after a change.
 */
#include "world/ScoreboardScore.h"

#include <string>

#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"

void ScoreboardScore::Update() {
    if (GameData::BestScore == shown_) return;
    // Since shown_ starts at -1, a best score of 0 is still written on the first update.
    shown_ = GameData::BestScore;
    const std::string text = "Hi-Score:  " + ZKUtility::NumberWithCommas(GameData::BestScore);
    for (auto& ref : texts) {
        if (engine::UIText* t = ref.Get()) t->SetText(text);
    }
}
