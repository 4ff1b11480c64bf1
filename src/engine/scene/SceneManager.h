#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

// A scene load under way. Progress runs from 0 to 0.9 while the scene is built and reaches 1
// when it becomes the active scene; with AllowSceneActivation off it waits at 0.9.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& Error() const { return error_; }
    const std::string& SceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::string error_;
};

struct Scene {
    std::string name;
    int id = 0;
};

// Scenes by name, built from resources "scenes/<name>.json". A switch happens between frames:
// the old scene's objects (but those kept with DontDestroyOnLoad) go, then every Awake of the
// new scene runs, and its Starts follow in the next frame.
class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Switches at once; throws LoadError on a missing or bad scene file.
    static void LoadSceneNow(std::string_view name);
    static Scene GetActiveScene();
    static bool SceneExists(std::string_view name);

    // Called by the frame loop: advances loads in progress and makes the pending switch.
    static void Step();
    static bool SwitchPending();
    static void Reset();

    static Event<const Scene&>& SceneLoaded();

private:
    struct State;
    static State& S();
};

}  // namespace engine
