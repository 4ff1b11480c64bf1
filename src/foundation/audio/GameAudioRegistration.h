#pragma once

// Makes "AudioManager", "GameAudioController" and "ButtonSoundController" known to scene files.
void RegisterGameAudioComponents();
