#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Behaviour;

// Every live scene object, the order their behaviours were created in, and the per-frame
// callback passes. Destruction is deferred to the end of the frame.
class World {
public:
    static World& Get();

    // Objects made while a scene is being built wait with their Awake until the whole scene
    // stands; Suspend/Resume bracket such a build.
    void SuspendAwake();
    void ResumeAwake();

    void Adopt(const std::shared_ptr<GameObject>& root, int sceneId);
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    // Destroys every object of a scene now (scene switches happen between frames).
    void UnloadScene(int sceneId);
    void Clear();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunGuiPass();
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    const std::vector<std::shared_ptr<GameObject>>& Objects() const { return objects_; }
    std::vector<GameObject*> Roots() const;
    std::size_t BehaviourCount() const { return behaviours_.size(); }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyPending_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (o->destroyPending_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }

    // Sends a text message to every component of the named object whose type registered a
    // handler by that name. Unknown objects or methods are logged, never fatal.
    bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument = {});

    // Lets an object pool take back its instances instead of having them destroyed.
    void SetDestroyInterceptor(std::function<bool(GameObject*)> interceptor);
    // Called with the scene's id after its objects are gone, so class-wide registries can clear.
    void AddUnloadHook(std::function<void(int)> hook);

    int ActiveSceneId() const { return activeSceneId_; }
    void SetActiveSceneId(int id) { activeSceneId_ = id; }
    static constexpr int kPersistentScene = -1;

    // Engine-internal: lifecycle steps called by GameObject.
    void Register(GameObject* object);
    void OnComponentAdded(Component* component);
    void AwakeAndEnable(Behaviour* behaviour);
    void Disable(Behaviour* behaviour);
    bool AwakeSuspended() const { return awakeSuspended_ > 0; }

private:
    struct DelayedDestroy {
        Ref<GameObject> object;
        float at;
    };
    // `SkipGuiless`: behaviours without a GUI of their own are left out.
    template <void (Behaviour::*Step)(), bool SkipGuiless = false>
    void RunEachStarted(const char* callback);
    void MarkForDestroy(GameObject* object);
    void ReleaseObject(GameObject* object);
    void CompactBehaviours();

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> startQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<Ref<GameObject>> pendingAwake_;
    std::function<bool(GameObject*)> destroyInterceptor_;
    std::vector<std::function<void(int)>> unloadHooks_;
    std::vector<GameObject*> doomed_;
    std::vector<Component*> doomedComponents_;
    int awakeSuspended_ = 0;
    int activeSceneId_ = 0;
    bool behavioursDirty_ = false;
};

// Free functions in the engine's usual spelling.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
