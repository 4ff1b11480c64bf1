#pragma once

#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
std::weak_ptr<GameObject> WeakOf(GameObject* object);
std::weak_ptr<Transform> WeakOf(Transform* transform);
std::weak_ptr<Component> WeakComponent(Component* component);
bool IsDestroyed(const GameObject* object);
bool IsDestroyed(const Transform* transform);
bool IsDestroyed(const Component* component);
}  // namespace detail

// A weak handle to a scene object, its transform or one of its components. It reads as none
// once the object is destroyed, so nothing can call into a dead object through it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { Reset(other.Get()); }

    T* Get() const {
        if (raw_ == nullptr || weak_.expired() || detail::IsDestroyed(raw_)) return nullptr;
        return raw_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset(T* target = nullptr) {
        raw_ = target;
        if (target == nullptr) {
            weak_.reset();
        } else if constexpr (std::is_base_of_v<Component, T>) {
            weak_ = detail::WeakComponent(target);
        } else {
            weak_ = detail::WeakOf(target);
        }
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* raw_ = nullptr;
    std::weak_ptr<void> weak_;
};

}  // namespace engine
