#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Behaviour;

// A scene object: a name, a tag, a physics layer, a transform and its components. Objects
// made with Create live in the world and get their callbacks; templates are built the same
// way but stay outside the world until instantiated.
class GameObject : public std::enable_shared_from_this<GameObject> {
    struct Private {};

public:
    GameObject(Private, std::string name, bool isTemplate);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static std::shared_ptr<GameObject> CreateTemplate(std::string name = "GameObject");
    // A child of a template tree, kept alive by the tree's root until the tree joins the world.
    GameObject* AddTemplateChild(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsTemplate() const { return isTemplate_; }
    bool IsDestroyed() const { return destroyed_; }
    bool IsDestroyPending() const { return destroyPending_; }
    int SceneId() const { return sceneId_; }
    // A "a/b/c" path of names from the root.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    // Adds a component built elsewhere, such as by the registry from a scene file.
    Component* AddExisting(std::shared_ptr<Component> component);

    // Engine-internal bookkeeping, called by the transform and the world.
    void OnHierarchyChanged(bool wasActiveInHierarchy);

private:
    friend class World;
    friend class Transform;
    void ApplyActivation(bool nowActive);
    void ChangeActivation(bool wasActive);
    void CollectComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool isTemplate_;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool inWorld_ = false;
    int sceneId_ = 0;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::shared_ptr<GameObject>> templateNodes_;
};

}  // namespace engine

#include "engine/core/GameObjectImpl.h"
