#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "menus/IMenu.h"
#include "runner/PlayerState.h"
#include "world/PowerUpType.h"

// The in-run HUD. So far it holds the requests the run controller, the runner and the menu
// manager send it; its read-outs, buttons and prompts are drawn once its widgets exist.
class MenuPlay : public IMenu {
public:
    // The HUD's power-up timer slots.
    class PowerupFill {
    public:
        // Empties the list of active power-up bars.
        static void Reset();
        static int ActiveCount() { return activeCount_; }

    private:
        static inline int activeCount_ = 0;
    };

    void Reset();
    void ShowNotification(const std::string& title, const std::string& description);
    void DisplayLetterNotification();
    void HidePauseButton();
    void ShowPause();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    void ShowGliderMeter();
    void HideGliderMeter();
    void ShowHillTutorial();
    void HideHillTutorial();
    void ShowGliderTutorial();
    void HideGliderTutorial();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    // A tap adds to the glide power while the glider bar shows during an unpaused run.
    void TapGlider(PlayerState currentState);
    void ActivatePowerup(PowerUpType type, float length);
    void DeactivatePowerup(PowerUpType type);
    bool PowerupsActive() const { return false; }
    // The 3-2-1 countdown that hands a paused run back to the player.
    engine::Routine WaitForPauseResume();

    bool GliderMeterShowing() const { return gliderMeterShowing_; }

private:
    bool gliderMeterShowing_ = false;
};
