#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

class GameObject;
class Component;
class Transform;

// What each object and component of a copied tree became, so references inside the tree can be
// pointed at the copy.
struct CloneMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    GameObject* Map(GameObject* original) const;
    Transform* Map(Transform* original) const;
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = components.find(original);
        return it == components.end() ? original : static_cast<T*>(it->second);
    }
};

// Copies the content of `original` (settings, components, children) into `target`, which must
// be a template node, and points references inside the copy at the copy.
void CloneInto(const GameObject& original, GameObject& target, CloneMap& map);

// Copies a tree (any object, template or live) into a new template tree.
std::shared_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);

}  // namespace engine
