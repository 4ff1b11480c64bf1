#pragma once

// The game's sounds by meaning. So far it holds the requests the run controller and the menus
// make; they play once the game's clips and the audio manager are in the scene.
class GameAudioController {
public:
    // The run music, left running when it already plays.
    static void PlayMainMusic();
    // The street ambience on the music source, started again every time.
    static void PlayAmbientStreet();
    static void ResumeMusic();
    static void PauseMusic();
    static void PlayShopUpgrade();

    static bool MusicPaused() { return musicPaused_; }

private:
    static inline bool musicPaused_ = false;
};
