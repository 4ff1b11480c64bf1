#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;
class Component;
class Collider;

// A fresh copy of a component with the same settings, or none when its type cannot be copied.
std::shared_ptr<Component> CloneComponent(const Component& original);

// Anything attached to a scene object. Plain components (renderers, colliders) have no frame
// callbacks; behaviours do.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // A copy is a fresh component with the same settings, not yet attached to anything.
    Component(const Component&) : std::enable_shared_from_this<Component>() {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    bool IsDestroyed() const { return destroyed_; }
    // The name this component's type was registered under, if any.
    const std::string& TypeName() const;

    template <class T>
    T* GetComponent() const;

    virtual Behaviour* AsBehaviour() { return nullptr; }
    // Called when the object enters or leaves the active hierarchy (plain components use it to
    // join or leave their module's world, such as physics or rendering).
    virtual void OnActiveChanged(bool /*active*/) {}
    virtual void OnDestroyComponent() {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;
    friend std::shared_ptr<Component> CloneComponent(const Component& original);

public:
    using Cloner = std::shared_ptr<Component> (*)(const Component&);

private:
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    const std::string* typeName_ = nullptr;
    bool destroyed_ = false;
};

// A component with the frame callbacks. Disabled behaviours get no Update.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override;

    Behaviour* AsBehaviour() override { return this; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // The immediate-mode GUI pass: once a frame after LateUpdate and the tweens, before drawing.
    // A behaviour that does not override it is left out of the pass after its first frame.
    virtual void OnGUI() { guiless_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnMouseDown() {}
    // A trigger collider of this object began to touch `other`, or `other` is a trigger that
    // began to touch a collider of this object (see engine/physics/TriggerContacts.h).
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    // Runs the routine at once up to its first wait; it then belongs to this behaviour and stops
    // when the behaviour is destroyed or its object leaves the active hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;
    bool guiless_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
