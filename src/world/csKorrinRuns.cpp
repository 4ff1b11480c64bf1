/*
 * Takes a run through its stages: rebuilding the track, resetting per-run state, creating the
 * runner and switching music and menus. RunAgain and EndGame both destroy the cells, call
 * ResetData and only then CreateCells; RunAgain goes on into StartNewGame, while EndGame stops
 * with the new track in place. They share CurrentSubTheme, which ResetData sets before the cells
 * are built and StartNewGame changes afterwards.
 */
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "world/KXSegmentManager.h"
#include "world/ZIZEnvironmentManager.h"
#include "world/csKorrin.h"

namespace {

enCellSubTheme UnlessInTutorial(enCellSubTheme theme) {
    return PlayerData::CompletedTutorial() ? theme : enCellSubTheme::Tutorial;
}

}  // namespace

void csKorrin::StartNewGame() {
    GameData::JustRun = true;
    GameData::CurrentSubTheme = UnlessInTutorial(enCellSubTheme::Default);
    PlayerData::SetRunsDone(SaturatingAdd(PlayerData::RunsDone(), 1));
    MenuPlay::PowerupFill::Reset();
    // The menu manager may be absent, so both uses are guarded and the run starts without it.
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus) menus->ResetPlay();
    CreatePlayer();
    GameData::GameState = GameState::Playing;
    GameAudioController::PlayMainMusic();
    Mission::UpdateCurrentMissionSet();
    SetBarExternal();
    if (menus) menus->HideDeathRocketTilt();
}

void csKorrin::RunAgain() {
    GameData::GotMysteryBoxThisRun = false;
    GameData::MysteryBoxChance = 0.0f;
    // Cleared before CreateCells, so a run that ended in flight or boost does not pass that state
    // on to the next.
    GameData::SpawnBoostTiles = false;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    DestroyAllCells();
    ResetData();
    CreateCells();
    StartNewGame();
}

void csKorrin::EndGame() {
    DestroyAllCells();
    ZIZEnvironmentManager::Instance().UnloadEnvironment(GameData::CurrentTheme);
    ResetData();
    CreateCells();
    GameAudioController::PlayAmbientStreet();
}

void csKorrin::ResetData() {
    KXSegmentManager::ResetData();
    GameData::CurrentSubTheme = UnlessInTutorial(enCellSubTheme::City);
    GameData::DistanceThisRun = 0;
}

void csKorrin::CreatePlayer() {
    if (GamePlayer* player = m_GamePlayer.Get()) player->CreatePlayer();
}

void csKorrin::CreateCharacter(bool deferred, bool fromMenu) {
    if (deferred) {
        StartRoutine(CreateChar(fromMenu));
    } else if (GamePlayer* player = m_GamePlayer.Get()) {
        player->CreateCharacterModel(fromMenu);
    }
}

engine::Routine csKorrin::CreateChar(bool fromMenu) {
    co_await engine::EndOfFrame{};
    // The runner is looked up after the wait, since it may have gone by the end of the frame.
    if (GamePlayer* player = m_GamePlayer.Get()) player->CreateCharacterModel(fromMenu);
}
