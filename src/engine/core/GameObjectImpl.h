/*
 * Adds components by type and finds them by dynamic_cast, so asking for a base class also matches
 * derived components. Lookups within one object walk its list, while those over children pass
 * CollectComponentsInChildren a visitor that returns whether to go on. The raw pointers handed out
 * own nothing.
 */
#pragma once
// Template members of GameObject; included at the end of GameObject.h.

#include <functional>
#include <type_traits>

#include "engine/core/Component.h"

namespace engine {

namespace detail {
template <class T>
std::shared_ptr<Component> CloneAs(const Component& source) {
    // AddComponent stores this function for the exact T it constructs, so the cast holds and the
    // copy is not sliced.
    return std::make_shared<T>(static_cast<const T&>(source));
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // Set before AddExisting, which may notify the World. Types that cannot be copied get no
    // cloner here.
    if constexpr (std::is_copy_constructible_v<T>) component->cloner_ = &detail::CloneAs<T>;
    AddExisting(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    CollectComponentsInChildren(includeInactive, [&](Component* c) {
        // Each miss writes null; the walk stops at the first hit, so that value survives.
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectComponentsInChildren(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return true;
    });
    return out;
}

}  // namespace engine
