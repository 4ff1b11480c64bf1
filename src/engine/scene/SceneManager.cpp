/*
 * Reads a scene file, builds its root objects outside the world and then swaps them in for the
 * active scene. LoadSceneNow does this in one call, while an asynchronous load is spread over
 * calls to Step, which read, build in portions and activate. LoadScene only stores a name for the
 * next Step, so of several requests made before it the last one counts. All of this works on one
 * shared State, with no locking here.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ObjectLoader.h"

namespace engine {

namespace {

std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name); }

// A scene read from its file and built, not yet in the world.
struct BuiltScene {
    std::string name;
    // Lives across the building steps because it holds the roots and the unresolved references
    // gathered so far.
    std::unique_ptr<ObjectLoader> loader;
    std::vector<std::shared_ptr<GameObject>> roots;
    nlohmann::json objects;
    // Index of the next entry in objects to build.
    std::size_t next = 0;
};

BuiltScene ReadScene(std::string_view name) {
    BuiltScene scene;
    scene.name = std::string(name);
    auto file = Resources::FindFile(ScenePath(name), {".json"});
    // Looked up before parsing so that a missing scene gets its own message; the path found also
    // names the file in later faults.
    if (!file) throw LoadError("scene '" + scene.name + "': no file " + ScenePath(name) + ".json");
    auto json = Resources::LoadJson(ScenePath(name));
    FieldContext ctx;
    ctx.file = file->string();
    if (!json || !json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
        ctx.Fail("a scene file holds {\"objects\": [...]}");
    }
    for (const auto& [key, value] : json->items()) {
        if (key != "objects") ctx.Fail("unknown key '" + key + "'");
    }
    scene.loader = std::make_unique<ObjectLoader>(file->string());
    scene.objects = std::move((*json)["objects"]);
    return scene;
}

// Builds up to `count` more root objects; true once all stand.
bool BuildSome(BuiltScene& scene, std::size_t count) {
    // With 10 objects and a count of 4, three calls build 4, 4 and 2, and the third returns true.
    // An empty scene is complete on the first call.
    while (count-- > 0 && scene.next < scene.objects.size()) {
        scene.roots.push_back(scene.loader->BuildRoot(scene.objects[scene.next++]));
    }
    if (scene.next < scene.objects.size()) return false;
    // Waits for the last root, since an early object may refer to a later one.
    scene.loader->ResolveReferences();
    return true;
}

// Counts root objects only: a root with a large tree below it is still built within one step.
std::size_t RootsPerFrame() {
    switch (Application::BackgroundLoadingPriority()) {
        case ThreadPriority::Low: return 1;
        case ThreadPriority::BelowNormal: return 2;
        case ThreadPriority::Normal: return 4;
        case ThreadPriority::High: return 16;
    }
    return 2;
}

}  // namespace

struct SceneManager::State {
    Scene active{"", 0};
    // Id 0 stands for no scene loaded yet; loaded scenes count up from 1.
    int nextId = 1;
    std::optional<std::string> pending;
    // Shared with the caller, and kept after it is done until the next load or Reset replaces it.
    std::shared_ptr<AsyncOperation> operation;
    std::optional<BuiltScene> building;
    bool built = false;
    Event<const Scene&> loaded;
};

SceneManager::State& SceneManager::S() {
    static State state;
    return state;
}

namespace {
void Activate(BuiltScene& scene, Scene& active, int id) {
    World& world = World::Get();
    // Must come before active is overwritten, as it needs the old scene's id.
    world.UnloadScene(active.id);
    active = Scene{scene.name, id};
    world.SetActiveSceneId(id);
    // Awakes are held back until every root is adopted, so the first one to run already finds the
    // whole scene in the world.
    world.SuspendAwake();
    for (auto& root : scene.roots) world.Adopt(root, id);
    world.ResumeAwake();
}
}  // namespace

void SceneManager::LoadScene(std::string_view name) { S().pending = std::string(name); }

void SceneManager::LoadSceneNow(std::string_view name) {
    BuiltScene scene = ReadScene(name);
    // Reading and building finish before anything is switched, so a LoadError from either leaves
    // the current scene in place.
    BuildSome(scene, scene.objects.size());
    State& s = S();
    Activate(scene, s.active, s.nextId++);
    s.loaded.Invoke(s.active);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    State& s = S();
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    // A load waiting at 0.9 for permission to activate is not done either, so it also blocks a new
    // one. The refused caller gets an operation that is already done and carries the error.
    if (s.operation && !s.operation->done_) {
        op->error_ = "another scene load is under way";
        op->done_ = true;
        Log::Error("LoadSceneAsync('" + op->scene_ + "'): " + op->error_);
        return op;
    }
    s.operation = op;
    s.building.reset();
    s.built = false;
    return op;
}

void SceneManager::Step() {
    State& s = S();
    if (s.operation && !s.operation->done_) {
        AsyncOperation& op = *s.operation;
        try {
            // One stage per call. Ten roots at four a step give a progress of 0.05 after reading,
            // then 0.39, 0.73 and 0.9, and the fifth call activates.
            if (!s.building) {
                s.building = ReadScene(op.scene_);
                op.progress_ = 0.05f;
            } else if (!s.built) {
                s.built = BuildSome(*s.building, RootsPerFrame());
                // At least 1, so a scene with no objects does not divide by zero.
                const auto total = std::max<std::size_t>(1, s.building->objects.size());
                op.progress_ = 0.05f + 0.85f * static_cast<float>(s.building->next) / static_cast<float>(total);
                if (s.built) op.progress_ = 0.9f;
            } else if (op.allowActivation_) {
                Activate(*s.building, s.active, s.nextId++);
                s.building.reset();
                op.progress_ = 1.0f;
                // Set before the event, so a listener sees the load finished and may start another
                // without being refused.
                op.done_ = true;
                s.loaded.Invoke(s.active);
            }
        } catch (const LoadError& e) {
            op.error_ = e.what();
            // A failed load counts as done too, so callers must look at Error to tell it from a
            // success.
            op.done_ = true;
            s.building.reset();
            Log::Error(std::string("scene load failed: ") + e.what());
        }
    }
    if (s.pending) {
        const std::string name = *s.pending;
        // Cleared before loading, so a bad scene is not tried again each step and a request made
        // during the load is kept for the next one.
        s.pending.reset();
        try {
            LoadSceneNow(name);
        } catch (const LoadError& e) {
            Log::Error(std::string("scene load failed: ") + e.what());
        }
    }
}

bool SceneManager::SwitchPending() { return S().pending.has_value(); }

Scene SceneManager::GetActiveScene() { return S().active; }

bool SceneManager::SceneExists(std::string_view name) {
    return Resources::FindFile(ScenePath(name), {".json"}).has_value();
}

// Forgets the loads and listeners but leaves the world's objects alone. The id counter runs on, so
// ids are not handed out twice.
void SceneManager::Reset() {
    State& s = S();
    s.active = Scene{"", 0};
    s.pending.reset();
    s.operation.reset();
    s.building.reset();
    s.built = false;
    s.loaded.Clear();
}

Event<const Scene&>& SceneManager::SceneLoaded() { return S().loaded; }

}  // namespace engine
