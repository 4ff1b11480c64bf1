// The HUD's drop-down banners and the tutorial track's prompts.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "leveldata/ZKTile.h"
#include "menus/MenuPlay.h"
#include "menus/hud/HudParts.h"
#include "progression/DailyTaskManager.h"
#include "world/stCell.h"

using hud::SetActive;

namespace {

// The unsigned char parameter matters: toupper is undefined for most negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The length test comes first because the subtraction would wrap round for a text shorter than the
// ending.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Pairs the ending of a tile's name with its prompt. The arrow is a pointer to a MenuPlay member,
// so the table can be constant without a MenuPlay at hand; null means no hint object.
struct Lesson {
    std::string_view ending;
    std::string_view text;
    engine::Ref<engine::GameObject> MenuPlay::*arrow;
};

// The first ending that matches decides; a name that matches none is praised.
constexpr Lesson kLessons[] = {
    {"Introduction", "Bike Time!", nullptr},
    {"Swipe Left", "Swipe Left!", &MenuPlay::TutorialLeftArrow},
    {"Swipe Right", "Swipe Right!", &MenuPlay::TutorialRightArrow},
    {"Jumping", "Swipe Up To Jump!", &MenuPlay::TutorialUpArrow},
    {"Jumping 2", "Swipe Up To Grind!", &MenuPlay::TutorialUpArrow},
    {"Swipe Left 2", "Swipe Left!", &MenuPlay::TutorialLeftArrow},
    {"Sliding", "Swipe Down To Slide!", &MenuPlay::TutorialDownArrow},
    {"Sliding 2", "Swipe Down To Slide!", &MenuPlay::TutorialDownArrow},
    {"Coins", "Collect Coins!", nullptr},
    {"DoubleTap", "Double Tap For A Hoverboard!", &MenuPlay::FingerTap},
    {"End", "Great Job!", nullptr},
    {"Grind", "", nullptr},
};
constexpr std::string_view kPraise = "Great Job!";

}  // namespace

// Only queues the banner while another is showing; the running DropDown picks it up when its turn
// comes.
void MenuPlay::ShowNotification(const std::string& title, const std::string& description) {
    notificationQueue.push_back(Notification{title, description, {}, {}});
    if (!currentlyShowingNotification) ShowDropDown();
}

// Leaves the title empty, so the banner carries only the two words. Without a task manager the
// words are empty as well, and the banner still takes its turn.
void MenuPlay::DisplayLetterNotification() {
    Notification letter;
    if (const DailyTaskManager* words = DailyTaskManager::Manager.Get()) {
        letter.WordOfTheDayBlack = Upper(words->GetCurrentWord());
        letter.WordOfTheDayWhite = Upper(words->GetCurrentProgress());
    }
    notificationQueue.push_back(std::move(letter));
    if (!currentlyShowingNotification) ShowDropDown();
}

// The flag is set before the routine starts, so a sender calling during the first banner queues
// instead of starting a second routine that would move the same object.
void MenuPlay::ShowDropDown() {
    currentlyShowingNotification = true;
    dropDown_ = StartRoutine(DropDown());
}

engine::Routine MenuPlay::DropDown() {
    // One banner at a time: each link of the chain takes the next notification until none waits.
    while (!notificationQueue.empty()) {
        // Moved out before the pop, which destroys the entry while its texts are still needed
        // below.
        const Notification next = std::move(notificationQueue.front());
        notificationQueue.pop_front();
        if (engine::UIText* title = NotificationTitle.Get()) title->SetText(next.Title);
        engine::UIText* black = WordBlack.Get();
        if (black != nullptr) {
            black->SetText(next.WordOfTheDayBlack);
            // Both words start at one point, so the collected letters lie over the whole word's
            // first letters; together they stand centred.
            const float halfWidth = black->EstimateBounds(next.WordOfTheDayBlack).x * 0.5f;
            glm::vec3 at = black->transform()->LocalPosition();
            // A word 200 wide starts at x = -100 and so ends at 100.
            at.x = -halfWidth;
            black->transform()->SetLocalPosition(at);
        }
        if (engine::UIText* white = WordWhite.Get()) {
            white->SetText(next.WordOfTheDayWhite);
            if (black != nullptr) white->transform()->SetLocalPosition(black->transform()->LocalPosition());
        }
        ZKUtility::TweenPositionEaseInOut(NotificationObject.Get(), kDropSeconds, NotificationDropDownPos);
        co_await engine::WaitSeconds{kBannerHoldSeconds};
        ZKUtility::TweenPositionEaseInOut(NotificationObject.Get(), kDropSeconds, OrigNotificationPos);
        // Notifications sent during either wait are found by the loop's next test; the flag falls
        // only once the queue is empty.
        co_await engine::WaitSeconds{kBannerGapSeconds};
    }
    currentlyShowingNotification = false;
}

void MenuPlay::UpdateTutorial() {
    // Worked out first and set once, so nothing on screen is switched off and on again each frame.
    const stCell* cell = GameData::PlayerCurrentCell;
    bool show = false;
    std::string_view text = kPraise;
    engine::Ref<engine::GameObject> MenuPlay::*hint = nullptr;
    // The closing praise uses up endTutorialTime only while the player is on the end cell. Once it
    // has run out, the cell is judged by its tile's name like the others.
    if (cell != nullptr && cell->CellType == enCellType::TutorialEnd && endTutorialTime > 0.0f) {
        show = true;
        endTutorialTime -= engine::Time::DeltaTime();
    } else if (cell != nullptr && cell->TileDefinition != nullptr) {
        const std::string_view name = cell->TileDefinition->Name;
        if (name.substr(0, 8) == "Tutorial") {
            show = true;
            // Endings are compared at the very end of the name, so "Tutorial Jumping 2" doesn't
            // match "Jumping" and goes on to its own row.
            const auto lesson = std::find_if(std::begin(kLessons), std::end(kLessons),
                                             [name](const Lesson& l) { return EndsWith(name, l.ending); });
            if (lesson != std::end(kLessons)) {
                text = lesson->text;
                hint = lesson->arrow;
            }
        }
    }
    SetActive(tutorial, show);
    if (!show) return;
    if (engine::UIText* label = tutorialText.Get()) label->SetText(text);
    for (auto each : {&MenuPlay::TutorialLeftArrow, &MenuPlay::TutorialRightArrow, &MenuPlay::TutorialDownArrow,
                      &MenuPlay::TutorialUpArrow, &MenuPlay::FingerTap}) {
        // With a null hint no member matches, so all five are switched off.
        SetActive(this->*each, each == hint);
    }
}
