#pragma once

#include "engine/core/Component.h"

// Fixed texts of the cloud-save and social-posting prompts.
class CloudManagerTextValues {
public:
    static constexpr const char* RestoreFromCloud = "Restore From Cloud";
    static constexpr const char* CloudSaveAvailable = "Cloud Save Available";
    static constexpr const char* CloudOutOfSynch = "Cloud Out Of Synch";
    static constexpr const char* WouldYouLikeToUseCloud = "Would You Like To Use Cloud Save Data?";
};

class FacebookTextValues {
public:
    static constexpr const char* Failed = "Failed";
    static constexpr const char* FailedToPost = "Failed To Post";
};

// The scene's holder of the game's own texts; it has none of its own yet and does nothing.
class GameTextValues : public engine::Behaviour {
public:
    void Start() override {}
    void Update() override {}
};
