// The results screen's count-up of the run's score, distance and coins.
#include <algorithm>
#include <array>
#include <climits>
#include <span>

#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/screens/MenuDeath.h"
#include "world/stCell.h"

namespace {

bool Playing() { return GameData::GameState == GameState::Playing; }

bool IsBrokenBridge(const stCell* cell) { return cell != nullptr && cell->CellType == enCellType::Broken_Bridge; }

// The high-score hold waits while the runner stands on a broken bridge or just before one.
bool NearBrokenBridge() {
    const stCell* cell = GameData::PlayerCurrentCell;
    return IsBrokenBridge(cell) || (cell != nullptr && IsBrokenBridge(cell->GetNextCell()));
}

// One step of a count: at least one unit, else the share of the total that a frame is worth.
long long Step(double total) {
    // At least one unit a step, so a count ends even when the frame time is zero. A total of 9000
    // at 60 frames a second moves 225 a frame and takes 40 frames; a total of 20 would move 0.5,
    // so it moves 1 and takes 20.
    const double step = std::max(1.0, total * engine::Time::DeltaTime() * MenuDeath::kTallySpeed);
    // The cap keeps the cast in range and leaves room for the callers to add the step to their
    // running value without overflow.
    return static_cast<long long>(std::min(step, static_cast<double>(LLONG_MAX / 4)));
}

void Write(const engine::Ref<engine::UIText>& text, long long value, char unit = '\0') {
    engine::UIText* t = text.Get();
    if (t == nullptr) return;
    std::array<char, 32> digits{};
    const std::string_view number = ZKUtility::NumberWithCommas(value, std::span<char, 32>(digits));
    if (unit == '\0') return t->SetText(number);
    // One character more than the digit buffer, so the unit fits behind even the longest number.
    std::array<char, 33> withUnit{};
    std::copy(number.begin(), number.end(), withUnit.begin());
    withUnit[number.size()] = unit;
    t->SetText(std::string_view(withUnit.data(), number.size() + 1));
}

void RestartTallySound() {
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTally();
}

}  // namespace

// Counts score, distance and coins one after the other, each loop writing one value per frame. The
// state can change during any frame's wait, so each of those waits is followed by a TallyCutOff
// check before anything more is written.
engine::Routine MenuDeath::TallyScores() {
    tallying_ = true;
    co_await engine::WaitSeconds{kTallyDelay};
    // The wallet already holds the run's coins, so the total starts without them and the coin
    // count adds them back. With 1200 in the wallet and 200 collected, it starts at 1000.
    WriteTotals(static_cast<long long>(GameData::localCoinsToSpend) - GameData::CoinsCollectedOnRun, GameData::GemsToSpend);
    RestartTallySound();

    const float score = GameData::ScoreThisRun;
    // A negative score becomes 0 and skips the loop; the upper bound keeps the cast to an integer
    // valid.
    const long long S = static_cast<long long>(std::clamp(score, 0.0f, 1e15f));
    for (long long s = 0; s < S;) {
        s += Step(score);
        // Snaps to the end when one unit or less remains, and also catches an overshoot: with S at
        // 100, both 99 and 130 become 100.
        if (s > S - 2) s = S;
        Write(ScoreValue, s);
        if (s >= S) break;
        co_await engine::EndOfFrame{};
        if (TallyCutOff()) co_return AbandonTally();
    }
    GameAudioController::StopScoreTally();
    if (GameData::HitHighscore) {
        GameAudioController::PlayHighScore();
        float held = 0.0f;
        // A run that ended by falling off a broken bridge stays beside it, so the wait for the
        // bridge has an end of its own.
        while (held < kHighScoreHold || (NearBrokenBridge() && held < kBrokenBridgeHoldLimit)) {
            co_await engine::EndOfFrame{};
            if (TallyCutOff()) co_return AbandonTally();
            // Paused frames add nothing, so neither the normal hold nor the bridge limit runs out
            // during a pause.
            if (GameData::GameState != GameState::Pause) held += engine::Time::DeltaTime();
        }
    } else {
        GameAudioController::PlayScoreTallyEnd();
    }

    const long long D = std::max(0, GameData::DistanceThisRun);
    RestartTallySound();
    for (long long d = 0; d < D;) {
        d = std::min(D, d + Step(static_cast<double>(D)));
        Write(DistanceValue, d, 'm');
        if (d >= D) break;
        co_await engine::EndOfFrame{};
        if (TallyCutOff()) co_return AbandonTally();
    }

    const long long C = std::max(0, GameData::CoinsCollectedOnRun);
    GameAudioController::PlayScoreTallyEnd();
    RestartTallySound();
    for (long long c = 0; c < C;) {
        c = std::min(C, c + Step(static_cast<double>(C)));
        Write(CoinsValue, c);
        // The wallet climbs in step with the run's coins: 1200 held, 200 collected and c at 50
        // shows 1050. Passing shownGems_ back leaves the gem text untouched.
        WriteTotals(GameData::localCoinsToSpend + c - C, shownGems_);
        if (c >= C) break;
        co_await engine::EndOfFrame{};
        if (TallyCutOff()) co_return AbandonTally();
    }
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTallyEnd();
    // Set only after all three counts have finished; an abandoned tally returns before this line.
    GameData::HasSeenDeathScreenThisRun = true;
    tallying_ = false;
}

bool MenuDeath::TallyCutOff() const { return Playing() || !IsPanelShowing(); }

// Called from inside the routine, which then returns by itself, so unlike CutTallyShort it has no
// handle to stop and writes no final numbers.
void MenuDeath::AbandonTally() {
    // A run started under the count, or the screen was left: this run stays untallied and the
    // count's sound stops with it.
    GameAudioController::StopScoreTally();
    tallying_ = false;
}

void MenuDeath::WriteFinalValues() {
    if (engine::UIText* score = ScoreValue.Get()) score->SetText(ZKUtility::FormatNumber(GameData::ScoreThisRun, 0));
    if (engine::UIText* distance = DistanceValue.Get()) {
        distance->SetText(ZKUtility::NumberWithCommas(GameData::DistanceThisRun) + "m");
    }
    if (engine::UIText* coins = CoinsValue.Get()) coins->SetText(ZKUtility::NumberWithCommas(GameData::CoinsCollectedOnRun));
    // Resetting both remembered totals makes WriteTotals rewrite the texts even if the numbers are
    // the same.
    shownCoins_ = shownGems_ = -1;
    WriteTotals(PlayerData::Coins(), PlayerData::Gems());
}

void MenuDeath::WriteTotals(long long coins, long long gems) {
    if (coins != shownCoins_) {
        shownCoins_ = coins;
        Write(TotalCoins, coins);
    }
    if (gems != shownGems_) {
        shownGems_ = gems;
        Write(TotalGems, gems);
    }
}

void MenuDeath::CutTallyShort() {
    if (!tallying_) return;
    // The routine stops before the final numbers go in, so no later step can overwrite them with a
    // partial count.
    StopRoutine(tally_);
    tally_ = {};
    tallying_ = false;
    GameAudioController::StopScoreTally();
    WriteFinalValues();
}
