#include "foundation/audio/GameAudioController.h"

void GameAudioController::PlayMainMusic() {}
void GameAudioController::PlayAmbientStreet() {}
void GameAudioController::ResumeMusic() { musicPaused_ = false; }
void GameAudioController::PauseMusic() { musicPaused_ = true; }
void GameAudioController::PlayShopUpgrade() {}
