/*
 * Shows the player's rank, its star bar and the three current missions, and sells mission skips
 * for coins. A skip goes from FinishMission through the question in SkipMission to
 * SkipMissionAfterPopup, which completes the mission, starts the bar and redraws the tab. Bars
 * play one after another: runningBarRoutine marks one in progress, and StartBarRoutine queues
 * later requests in BarRoutineQueue, which UpdateProgressBar drains as it ends. Both are reset by
 * Show, because a run starting cuts the routines off midway.
 */
#include "menus/screens/MissionRankPanel.h"

#include <algorithm>
#include <string>

#include <glm/gtx/compatibility.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/MissionBadges.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/ScreenParts.h"
#include "progression/Mission.h"

namespace {

// The full pulse, up and back: ScaleUpDown spends 0.35 seconds on each leg.
constexpr float kPulseTime = 0.7f;
constexpr glm::vec3 kPulseScale{1.2f};
constexpr float kFillTime = 0.5f;

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

// A text that is not set gives an empty reference, which the pulse loop skips.
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<engine::UIText>& text) {
    engine::UIText* t = text.Get();
    return t != nullptr ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>();
}

bool Paused() { return GameData::GameState == GameState::Pause; }
bool Playing() { return GameData::GameState == GameState::Playing; }

const Mission::Rank& RankAt(int index) {
    const auto& ranks = Mission::Ranks();
    // An index outside the table gives the nearest rank, so -1 reads the first and kRankCount the
    // last.
    return ranks[static_cast<std::size_t>(std::clamp(index, 0, Mission::kRankCount - 1))];
}

// A copy of the badge for `level`, shown under `parent`.
engine::Ref<engine::GameObject> BadgeCopy(int level, const engine::Ref<engine::GameObject>& parent) {
    MissionBadges* badges = MissionBadges::Instance.Get();
    if (badges == nullptr) return nullptr;
    engine::GameObject* icon = badges->GetBadgeAtLevel(level).Get();
    if (icon == nullptr) return nullptr;
    engine::GameObject* copy = engine::Instantiate(icon, parent ? parent->transform() : nullptr);
    copy->SetActive(true);
    copy->transform()->SetLocalPosition(glm::vec3(0.0f));
    return copy;
}

}  // namespace

void MissionRankPanel::Start() {
    void (MissionRankPanel::*const skips[])() = {&MissionRankPanel::FinishMissionAOnClick,
                                                &MissionRankPanel::FinishMissionBOnClick,
                                                &MissionRankPanel::FinishMissionCOnClick};
    // There are three skip handlers, one for each mission slot, so a fourth tab would stay unwired
    // and a shorter list is wired as far as it goes.
    for (std::size_t i = 0; i < MissionTabs.size() && i < 3; ++i) {
        MissionTabs[i].SetOwner(this);
        screenparts::OnClick(this, MissionTabs[i].SkipMissionButton, skips[i]);
    }
    screenparts::OnClick(this, Coins, &MissionRankPanel::CoinsOnClick);
    screenparts::OnClick(this, Gems, &MissionRankPanel::GemsOnClick);
}

void MissionRankPanel::Show() {
    IMenu::Show();
    // Routines cut short by a run starting never reached their end: nothing is running now.
    BarRoutineQueue.clear();
    runningBarRoutine = false;
}

// The argument counts from 0 and the screen from 1: index 4 shows levels 5 and 6 with the badges
// for 5 and 6. Level numbers and badges follow the argument, so a bar animation can step through
// ranks, while multiplier, coin reward and star progress are read from Mission as it stands now.
void MissionRankPanel::SetMultiplierText(int currentRank) {
    // Each call makes new badge copies, so the earlier ones are destroyed first or they would pile
    // up under their parents.
    if (engine::GameObject* badge = rightBadge.Get()) engine::Destroy(badge);
    if (engine::GameObject* badge = leftBadge.Get()) engine::Destroy(badge);
    leftBadge = BadgeCopy(currentRank + 1, LeftBadgeParent);
    rightBadge = BadgeCopy(currentRank + 2, RightBadgeParent);
    const std::string level = std::to_string(currentRank + 1);
    SetText(CurrentLevel, level);
    SetText(CurrentLevelBack, level);
    // The last rank has no next level, so its text is left empty.
    const std::string next = currentRank + 1 < Mission::kRankCount ? std::to_string(currentRank + 2) : std::string();
    SetText(NextLevel, next);
    SetText(NextLevelBack, next);
    const Mission::Rank& rank = RankAt(Mission::CurrentRank);
    // The stored multiplier counts from 0: a stored 3 reads as x4, and as x5 for the next when
    // this rank's reward raises it.
    const int current = Mission::CurrentMultiplier + 1;
    // The next multiplier is the one this rank's reward gives, in words as on the star: a rank
    // that pays a mystery box leaves the multiplier where it is.
    const int following = current + (rank.Reward == Mission::RankRewards::Multiplier ? 1 : 0);
    SetText(CurrentMultiplier, "x" + std::to_string(current) + " multiplier");
    SetText(NextMultiplier, "x" + std::to_string(following) + " multiplier");
    SetText(CurrentMultiplierStar, "x" + std::to_string(current));
    SetText(NextMultiplierStar, "x" + std::to_string(following));
    SetText(NextRankCoinAmount, std::to_string(rank.CoinReward));
    SetText(ProgressToNext, std::to_string(Mission::StarsInRank) + "/" + std::to_string(rank.StarsInLevel));
    UpdateCoinGem();
}

void MissionRankPanel::UpdateCoinGem() {
    SetText(CoinAmount, ZKUtility::NumberWithCommas(GameData::localCoinsToSpend));
    SetText(GemAmount, ZKUtility::NumberWithCommas(GameData::GemsToSpend));
}

void MissionRankPanel::StartBarRoutine(int stars, int missionCurrentStars, int currentRank) {
    if (!BarRoutineQueue.empty() || runningBarRoutine) {
        // The entry keeps the stars and rank given at the time of the request, so a bar played
        // later still starts from the state it was asked for.
        BarRoutineQueue.push_back({stars, missionCurrentStars, currentRank});
        engine::Log::Info("SIZE " + std::to_string(BarRoutineQueue.size()));
        return;
    }
    StartRoutine(UpdateProgressBar(stars, missionCurrentStars, currentRank));
}

void MissionRankPanel::SetBarToRankState() {
    // With 3 stars of 12 needed, the bar stands at a quarter of XP_BAR_MAX_FILL.
    const int needed = RankAt(Mission::CurrentRank).StarsInLevel;
    // A rank that needs no stars draws an empty bar rather than dividing by zero.
    SetXScale(needed > 0 ? static_cast<float>(Mission::StarsInRank) / static_cast<float>(needed) * XP_BAR_MAX_FILL : 0.0f);
}

void MissionRankPanel::SetXScale(float x) {
    if (engine::UISprite* bar = XPBarFill.Get()) {
        glm::vec3 scale = bar->transform()->LocalScale();
        scale.x = x;
        bar->transform()->SetLocalScale(scale);
    }
}

// Plays one bar for one rank. With 8 stars held, 5 gained and 10 needed, the total of 13 fills the
// bar and carries 3 over; a second routine then plays those 3 from 0 on the next rank. A total of
// exactly 10 takes the other branch, yet its target is also the full bar, so the rank still goes
// up with nothing carried over.
engine::Routine MissionRankPanel::UpdateProgressBar(int stars, int missionCurrentStars, int currentRank) {
    if (engine::GameObject* star = CurrentMultiplierStarObject.Get()) {
        // ScaleUpDown returns to the scale it finds at its start, so a pulse cut short earlier
        // would otherwise make its leftover size the new normal.
        star->transform()->SetLocalScale(glm::vec3(1.0f));
        StartRoutine(ScaleUpDown(CurrentMultiplierStarObject, kPulseScale, kPulseTime));
    }
    runningBarRoutine = true;
    engine::UISprite* bar = XPBarFill.Get();
    glm::vec3 start = bar != nullptr ? bar->transform()->LocalScale() : glm::vec3(0.0f, 1.0f, 1.0f);
    const int needed = RankAt(currentRank).StarsInLevel;
    const int total = missionCurrentStars + stars;
    float target = 0.0f;
    if (total > needed) {
        target = static_cast<float>(XP_BAR_MAX_FILL);
        stars = total - needed;
    } else {
        // A rank that needs no stars draws an empty bar rather than dividing by zero.
        target = needed > 0 ? static_cast<float>(total) / static_cast<float>(needed) * XP_BAR_MAX_FILL : 0.0f;
        stars = 0;
    }
    // An empty target is normally shown at once; only where FillsDownToEmpty holds does the bar
    // shrink to it over time.
    if (target == 0.0f && !FillsDownToEmpty()) {
        SetXScale(0.0f);
        start.x = 0.0f;
    }
    float t = 0.0f;
    while (t < kFillTime) {
        if (!Paused()) t += engine::Time::DeltaTime();
        // This way out leaves the running flag and the queue as they are; Show clears both.
        if (Playing()) co_return;
        // Fetched again after each wait, since the sprite may have gone while the routine was
        // suspended.
        bar = XPBarFill.Get();
        if (bar != nullptr) {
            const float y = bar->transform()->LocalScale().y;
            // Capping the share at 1 makes the last step land on the target itself, even when t
            // overshoots to 0.51 of 0.5 seconds. The test for a full bar after the loop relies on
            // this.
            bar->transform()->SetLocalScale(glm::lerp(start, glm::vec3(target, y, y), std::min(t / kFillTime, 1.0f)));
        }
        co_await engine::EndOfFrame{};
    }
    bar = XPBarFill.Get();
    if (bar != nullptr && bar->transform()->LocalScale().x >= static_cast<float>(XP_BAR_MAX_FILL)) {
        SetXScale(0.0f);
        // The last rank has nothing above it, so the index stays there.
        if (currentRank < Mission::kRankCount - 1) ++currentRank;
        std::vector<engine::Ref<engine::GameObject>> pulsed = {ObjectOf(CurrentMultiplier), ObjectOf(NextMultiplier),
                                                               NextMultiplierStarObject};
        if (PulsesCoinTotal()) pulsed.push_back(ObjectOf(CoinAmount));
        for (const auto& text : {CurrentLevel, NextLevel, CurrentLevelBack, NextLevelBack}) pulsed.push_back(ObjectOf(text));
        for (const auto& object : pulsed) {
            if (object) StartRoutine(ScaleUpDown(object, kPulseScale, kPulseTime));
        }
        // The texts change halfway through the pulse, about when they are largest, and the second
        // wait lets them shrink back before a carried-over bar begins.
        co_await engine::WaitSeconds{kPulseTime / 2.0f};
        SetMultiplierText(currentRank);
        co_await engine::WaitSeconds{kPulseTime / 2.0f};
        if (stars > 0) {
            // The flag stays set across this handover, so the queue below waits and new requests
            // line up behind the carried-over stars.
            StartRoutine(UpdateProgressBar(stars, 0, currentRank));
        } else {
            runningBarRoutine = false;
        }
    } else {
        runningBarRoutine = false;
    }
    SetMultiplierText(currentRank);
    // Reached after each bar that plays to its end, also when a carried-over bar has just been
    // started, so it does not mean that the whole sequence is over.
    OnBarRoutineEnd();
    if (!BarRoutineQueue.empty() && !runningBarRoutine) {
        // Copied, not referenced, because pop_front destroys the entry.
        const QueuedBar next = BarRoutineQueue.front();
        BarRoutineQueue.pop_front();
        StartRoutine(UpdateProgressBar(next.stars, next.missionCurrentStars, next.currentRank));
    }
}

// Scales from the present size to scaleTo and back, half the time each way. A pause holds it
// still; a run starting or the object going away ends it at whatever size it has reached.
engine::Routine MissionRankPanel::ScaleUpDown(engine::Ref<engine::GameObject> objToScale, glm::vec3 scaleTo, float time) {
    const float half = time / 2.0f;
    if (!objToScale) co_return;
    const glm::vec3 start = objToScale->transform()->LocalScale();
    for (int leg = 0; leg < 2; ++leg) {
        const glm::vec3 from = leg == 0 ? start : scaleTo;
        const glm::vec3 to = leg == 0 ? scaleTo : start;
        float t = 0.0f;
        while (t < half) {
            if (!Paused()) t += engine::Time::DeltaTime();
            if (Playing() || !objToScale) co_return;
            objToScale->transform()->SetLocalScale(glm::lerp(from, to, std::min(t / half, 1.0f)));
            co_await engine::EndOfFrame{};
        }
    }
}

// Gives null for a slot outside 0 to 2 and for a slot whose index is not in the mission table, so
// callers must test the result.
Mission* MissionRankPanel::SlotMission(int abc) {
    const int slots[] = {Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC};
    if (abc < 0 || abc > 2) return nullptr;
    const int index = slots[abc];
    const auto& table = Mission::OneStarMissions();
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<std::size_t>(index)];
}

void MissionRankPanel::FinishMission(int abc) {
    if (abc < 0 || abc >= static_cast<int>(MissionTabs.size())) return;
    Mission* mission = SlotMission(abc);
    // While a tab animates, its slot is changing over to another mission, so a click then is
    // ignored.
    if (mission == nullptr || MissionTabs[static_cast<std::size_t>(abc)].IsAnimating) return;
    SkipMission(*mission, abc);
}

void MissionRankPanel::SkipMission(Mission& missionToSkip, int abc) {
    // A finished mission has nothing to skip, and an open dialog must be answered before another
    // is asked.
    if (missionToSkip.Progress() >= static_cast<float>(missionToSkip.Goal()) || ZKMsgBox::IsShowingDialog()) return;
    const int price = missionToSkip.Stars() * GameConstants::PricePerMissionStar;
    // The dialog can stay up longer than the panel, so the answer reaches it through a reference
    // that is tested first.
    engine::Ref<MissionRankPanel> self(this);
    Mission* target = &missionToSkip;
    ZKMsgBox::Show("Are You Sure? ", "Are you sure you want to skip this mission for " + std::to_string(price) + " Coins?",
                   ZKMsgBoxType::YES_NO,
                   [self, target, abc, price](ZKMsgBoxResponse response) {
                       MissionRankPanel* panel = self.Get();
                       if (response != ZKMsgBoxResponse::YES || panel == nullptr) return;
                       // The balance is read when the answer comes: a video may have paid in meanwhile.
                       if (GameData::localCoinsToSpend >= price) panel->SkipMissionAfterPopup(*target, abc);
                   },
                   ZKIconType::NONE);
}

void MissionRankPanel::SkipMissionAfterPopup(Mission& missionToSkip, int abc) {
    NMenuManager* menus = NMenuManager::Manager.Get();
    const int price = missionToSkip.Stars() * GameConstants::PricePerMissionStar;
    if (menus == nullptr || menus->CanSpendAmountAndPurchase(price) != NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) return;
    if (RefreshesWalletOnSkip()) UpdateCoinGem();
    // Read before the mission is completed, so the bar starts from the stars and rank that held
    // before the skip, whatever completing it changes.
    const int starsBefore = Mission::StarsInRank;
    const int rankBefore = Mission::CurrentRank;
    missionToSkip.Skip = true;
    missionToSkip.SetProgress(static_cast<float>(missionToSkip.Goal()));
    StartBarRoutine(missionToSkip.Stars(), starsBefore, rankBefore);
    UpdateMissionTab(abc == 1 ? 1 : abc != 0 ? 2 : 0);
    // Saved last, after the payment, the progress and any change of missions made by
    // UpdateMissionTab, so one save covers them together.
    PlayerData::SaveAll();
}

// Draws the slot's mission and, if it is finished, has the mission set updated and animates the
// tab over to what the slot then holds. The slot must be read again after the update, as the first
// pointer still names the finished mission.
void MissionRankPanel::UpdateMissionTab(int abc) {
    if (abc < 0 || abc >= static_cast<int>(MissionTabs.size())) return;
    Mission* mission = SlotMission(abc);
    if (mission == nullptr) return;
    MissionTabObject& tab = MissionTabs[static_cast<std::size_t>(abc)];
    tab.UpdateWithMission(*mission, true);
    if (mission->Progress() < static_cast<float>(mission->Goal())) return;
    Mission::UpdateCurrentMissionSet();
    if (Mission* next = SlotMission(abc)) tab.AnimateComplete(*next);
}

void MissionRankPanel::CoinsOnClick() {
    engine::Ref<MissionRankPanel> self(this);
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        // The shop calls back later, when the panel may be gone, so the callback goes through a
        // reference and refreshes the totals only if the panel is still there.
        menus->DisplayShopMenu(2, "Missions", [self] {
            if (MissionRankPanel* panel = self.Get()) panel->UpdateCoinGem();
        });
    }
}

void MissionRankPanel::GemsOnClick() {
    engine::Ref<MissionRankPanel> self(this);
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->DisplayShopMenu(1, "Missions", [self] {
            if (MissionRankPanel* panel = self.Get()) panel->UpdateCoinGem();
        });
    }
}
