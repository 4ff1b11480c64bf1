#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/ZKManagedSceneObject.h"

// The daily word. So far only what the runner's pick-ups call is here: a taken letter is
// counted and its pickup leaves the track; the word, the streak and the prizes come later.
class DailyTaskManager : public engine::Behaviour {
public:
    static inline engine::Ref<DailyTaskManager> Manager;
    // Letters may be placed on the track now.
    static inline bool SpawningLetters = true;
    // The letter pickup on the track; at most one exists.
    static inline ZKManagedSceneObject LetterObject;

    void Awake() override;
    void OnDestroy() override;

    // Returns the letter pickup to its pool.
    void KillLetter();
    // Counts a collected letter.
    void AwardLetter();
    int GetNumLettersCollected() const { return m_WordLetterIndex; }
    // Whether a letter was collected since the last ask; asking clears it.
    bool LettersCollectedSinceLastCheck();

private:
    int m_WordLetterIndex = 0;
    bool m_WordDirty = true;
};
