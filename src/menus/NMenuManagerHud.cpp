/*
 * Passes the run's notices to the in-run HUD, each through Hud, which reads the HUD's Ref afresh
 * for the call. In a scene without a HUD the call does nothing beyond keeping the request's name
 * and logging it once, so a run can go on without one. The string handed to Hud is that name, so
 * it has to be changed along with the method's.
 */
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"

// A null result means the request has already been noted, so callers just skip their call and
// report nothing themselves.
MenuPlay* NMenuManager::Hud(std::string_view request) {
    MenuPlay* hud = m_MenuPlay.Get();
    if (hud == nullptr) Unshown(request);
    return hud;
}

void NMenuManager::SendNotification(const std::string& title, const std::string& message) {
    if (MenuPlay* hud = Hud("SendNotification")) hud->ShowNotification(title, message);
}
void NMenuManager::SendLetterNotification() {
    if (MenuPlay* hud = Hud("SendLetterNotification")) hud->DisplayLetterNotification();
}
// A death takes the pause button away; OnHideStartingConsumables is the notice that calls
// ShowPause.
void NMenuManager::OnDeathOccurred() {
    if (MenuPlay* hud = Hud("OnDeathOccurred")) hud->HidePauseButton();
}
void NMenuManager::OnHideStartingConsumables() {
    if (MenuPlay* hud = Hud("OnHideStartingConsumables")) hud->ShowPause();
}
void NMenuManager::UpdateCoinDisplay() {
    if (MenuPlay* hud = Hud("UpdateCoinDisplay")) hud->UpdateCoinDisplay();
}
void NMenuManager::UpdateMultiplier() {
    if (MenuPlay* hud = Hud("UpdateMultiplier")) hud->UpdateMultiplier();
}
void NMenuManager::ResetPlay() {
    if (MenuPlay* hud = Hud("ResetPlay")) hud->Reset();
}
void NMenuManager::UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
    if (MenuPlay* hud = Hud("UpdateGliderDisplay")) hud->UpdateGliderDisplay(currentState, timeRemaining);
}
void NMenuManager::ShowGliderDisplay() {
    if (MenuPlay* hud = Hud("ShowGliderDisplay")) hud->ShowGliderMeter();
}
void NMenuManager::HideGliderMeter() {
    if (MenuPlay* hud = Hud("HideGliderMeter")) hud->HideGliderMeter();
}
// The tap prompt is the HUD's hill tutorial, and the tilt prompt further down is its glider
// tutorial.
void NMenuManager::ShowTapGlider() {
    if (MenuPlay* hud = Hud("ShowTapGlider")) hud->ShowHillTutorial();
}
void NMenuManager::HideTapGlider() {
    if (MenuPlay* hud = Hud("HideTapGlider")) hud->HideHillTutorial();
}
void NMenuManager::ShowTiltGlider() {
    if (MenuPlay* hud = Hud("ShowTiltGlider")) hud->ShowGliderTutorial();
}
void NMenuManager::HiderTiltGlider() {
    if (MenuPlay* hud = Hud("HiderTiltGlider")) hud->HideGliderTutorial();
}
void NMenuManager::ShowDeathRocketTilt() {
    if (MenuPlay* hud = Hud("ShowDeathRocketTilt")) hud->ShowDeathRocketTilt();
}
void NMenuManager::HideDeathRocketTilt() {
    if (MenuPlay* hud = Hud("HideDeathRocketTilt")) hud->HideDeathRocketTilt();
}
void NMenuManager::TapGlider(PlayerState currentState) {
    if (MenuPlay* hud = Hud("TapGlider")) hud->TapGlider(currentState);
}
