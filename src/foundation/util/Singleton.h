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
    // Never none: a missing component is made on a new object, with a warning.
    static T* Instance() {
        std::lock_guard<std::mutex> lock(padlock);
        // A destroyed component reads as none through the handle.
        if (!instance) instance = engine::FindObjectOfType<T>();
        if (!instance) {
            const std::string name = FullTypeName(typeid(T));
            engine::Log::Warning("An instance of " + name +
                                 " was needed in the scene, but there is none, so one was created");
            instance = engine::GameObject::Create(name)->template AddComponent<T>();
        }
        return instance.Get();
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::mutex padlock;
};
