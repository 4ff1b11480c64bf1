#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/clock/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "world/TemplateAsset.h"
#include "world/ZKManagedSceneObject.h"

class stCell;

// The daily word: every calendar day a word of the day whose letters appear one at a time as
// pickups on the track; collecting the last one completes the day's task and pays the day's
// prize. Completing it on consecutive days builds a streak of up to five days with rising
// prizes; a missed day, or a new day after the fifth, starts the streak again. The word, the
// letters collected and the streak are kept in plain saved values.
//
// Index: the word, the letters and the prize (DailyTaskManager.cpp), the streak and the saved
// dates (DailyTaskStreak.cpp), the word list (DailyTaskWords.cpp).
class DailyTaskManager : public engine::Behaviour {
public:
    static constexpr int kWordCount = 125;

    static inline engine::Ref<DailyTaskManager> Manager;
    // Letters of today's word may be placed on the track now.
    static inline bool SpawningLetters = true;
    // The letter pickup on the track; at most one exists.
    static inline ZKManagedSceneObject LetterObject;
    static const std::array<std::string_view, kWordCount> Words;

    // Restores the saved word and streak, applies any day change since the last launch and
    // makes the letter pickup and the letter pictures ready.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A new word when none is set, or about every 11 seconds when the calendar date changed.
    void CheckForWordReset();
    // Works out the streak day; restarts the streak or switches the letters off.
    void CheckForStreakReset();
    void ResetWord();
    void Save();

    // Places the next letter pickup on the cell at the position.
    void SpawnLetter(stCell* cell, const glm::vec3& position);
    // Returns the letter pickup to its pool.
    void KillLetter();
    // Counts a collected letter; the last one of the word pays the day's prize.
    void AwardLetter();

    // The first letters of the word, as many as collected.
    std::string GetCurrentProgress() const;
    // The index of the next prize: CurrentDay, at most 4.
    int GetDaysCompleted() const;
    int GetCurrentDayIntoStreak() const { return DaysSinceStarting; }
    int GetDaysCompleted2() const { return CurrentDay; }
    const std::string& GetCurrentWord() const { return m_CurrentWord; }
    int GetNumLettersCollected() const { return m_WordLetterIndex; }
    bool WordAvailable() const { return SpawningLetters; }
    // Whether a letter was collected since the last ask; asking clears it.
    bool LettersCollectedSinceLastCheck();

    // The saved date form, local wall-clock time "YYYY-MM-DD HH:MM:SS"; none when unreadable.
    static std::string FormatDate(engine::Clock::TimePoint when);
    static std::optional<engine::Clock::TimePoint> ParseDate(std::string_view text);

    // The letter pickup; its children carry a LetterMaterial.
    TemplateAsset LetterTemplate;
    std::shared_ptr<engine::Texture2D> m_CurrentTexture;
    std::string m_CurrentWord;
    int m_WordLetterIndex = 0;
    int DaysSinceStarting = 0;
    // Words completed in the current streak (0 to 5).
    int CurrentDay = 0;
    std::optional<engine::Clock::TimePoint> DateOfMostRecentTaskComplete;
    engine::Clock::TimePoint DateOfStartingTaskStreak = engine::Clock::Now();
    bool m_WordDirty = true;
    engine::Clock::TimePoint TimeOfLastCheck = engine::Clock::Now();

    // The letter pictures, and one pickup made and handed back to its pool.
    void LoadLetters();

private:
    void RestartStreak();
    void PayPrize(int reward);
    // Whole calendar days from the streak's start to today, when it is one of the last ten.
    std::optional<int> DaysSinceStreakStart() const;
    static engine::Clock::TimePoint SavedDateOrNow(const char* key);

    // The picture of each letter a to z, loaded once.
    std::array<std::shared_ptr<engine::Texture2D>, 26> letterTextures_;
};
