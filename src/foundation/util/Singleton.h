#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/util/TypeName.h"

// A scene component of which callers want exactly one: Instance finds the one in the loaded
// scenes or makes it. Derive as `class VideoRewardHelper : public Singleton<VideoRewardHelper>`.
template <class T>
class Singleton : public engine::Behaviour {
public:
    // Never none: a missing component is made on a new object, with a warning. The new
    // component's Awake runs once it is the instance and the lock is free again, so an Awake
    // that asks for the instance gets itself.
    static T* Instance() {
        engine::GameObject* made = nullptr;
        {
            std::lock_guard<std::mutex> lock(padlock);
            // A destroyed component reads as none through the handle.
            if (!instance) instance = engine::FindObjectOfType<T>();
            if (!instance) {
                const std::string name = FullTypeName(typeid(T));
                engine::Log::Warning("An instance of " + name +
                                     " was needed in the scene, but there is none, so one was created");
                made = engine::GameObject::Create(name);
                made->SetActive(false);
                instance = made->template AddComponent<T>();
            }
        }
        if (made) made->SetActive(true);
        return instance.Get();
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::mutex padlock;
};
