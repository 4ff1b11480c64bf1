/*
 * Builds scene objects and templates, and turns changes of active state into component callbacks.
 * Create links an object under its parent and then hands it to the World; template nodes stay
 * outside it. SetActive and a change of parent both end in ChangeActivation, which compares the
 * hierarchy-wide state before and after and, if it differs, sends the new state down the tree
 * through ApplyActivation. Children are linked by raw Transform pointers, so those links keep
 * nothing alive.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
std::weak_ptr<GameObject> WeakOf(GameObject* object) { return object->weak_from_this(); }
std::weak_ptr<Transform> WeakOf(Transform* transform) {
    GameObject* owner = transform->gameObject();
    auto shared = owner->weak_from_this().lock();
    if (!shared) return {};
    // The aliasing constructor shares the owner's reference count while pointing at its member, so
    // a weak handle to the transform expires together with the GameObject.
    return std::shared_ptr<Transform>(shared, transform);
}
std::weak_ptr<Component> WeakComponent(Component* component) { return component->weak_from_this(); }
bool IsDestroyed(const GameObject* object) { return object->IsDestroyed(); }
bool IsDestroyed(const Transform* transform) { return transform->gameObject()->IsDestroyed(); }
bool IsDestroyed(const Component* component) { return component->IsDestroyed(); }
}  // namespace detail

GameObject::GameObject(Private, std::string name, bool isTemplate)
    : name_(std::move(name)), isTemplate_(isTemplate), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(Private{}, std::move(name), false);
    if (parent) {
        // Linked directly, without SetParent's pose conversion: the default local position of zero
        // puts the new object at its parent's origin.
        object->transform_.parent_ = parent;
        parent->children_.push_back(&object->transform_);
    }
    World::Get().Adopt(object, World::Get().ActiveSceneId());
    // The local shared pointer ends here, so the returned raw pointer relies on the one given to
    // Adopt.
    return object.get();
}

std::shared_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::make_shared<GameObject>(Private{}, std::move(name), true);
}

GameObject* GameObject::AddTemplateChild(std::string name) {
    auto child = std::make_shared<GameObject>(Private{}, std::move(name), true);
    child->transform_.parent_ = &transform_;
    transform_.children_.push_back(&child->transform_);
    // The topmost root holds the node, not the direct parent, so grandchildren land in the same
    // list.
    GameObject* root = transform_.Root()->gameObject_;
    root->templateNodes_.push_back(child);
    return child.get();
}

bool GameObject::ActiveInHierarchy() const {
    if (isTemplate_ || destroyed_) return false;
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.Parent(); t; t = t->Parent()) {
        path = t->gameObject()->name_ + "/" + path;
    }
    return path;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Has to be read before the flag changes. Under an inactive parent both readings are false, so
    // no callbacks run.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    ChangeActivation(was);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) { ChangeActivation(wasActiveInHierarchy); }

void GameObject::ChangeActivation(bool wasActive) {
    if (!inWorld_) return;
    const bool now = ActiveInHierarchy();
    if (now != wasActive) ApplyActivation(now);
}

void GameObject::ApplyActivation(bool nowActive) {
    World& world = World::Get();
    // Indexing and rereading the size keep the loop valid when a callback adds a component and the
    // vector reallocates.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        c->OnActiveChanged(nowActive);
        if (Behaviour* b = c->AsBehaviour()) {
            if (nowActive) {
                world.AwakeAndEnable(b);
            } else {
                world.Disable(b);
                b->StopAllRoutines();
            }
        }
    }
    // Pools switch objects on and off every cell, so this walks the live list without copying it;
    // the bound is read again each step in case a callback changed the children.
    for (std::size_t i = 0; i < transform_.children_.size(); ++i) {
        GameObject* child = transform_.children_[i]->gameObject_;
        // A child switched off by its own flag was inactive before and stays so, hence its whole
        // subtree is skipped.
        if (child->activeSelf_ && !child->destroyed_) child->ApplyActivation(nowActive);
    }
}

Component* GameObject::AddExisting(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the World hears of the component, so callbacks can already reach
    // their object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (inWorld_) World::Get().OnComponentAdded(raw);
    return raw;
}

void GameObject::CollectComponentsInChildren(bool includeInactive,
                                             const std::function<bool(Component*)>& visit) const {
    if (!includeInactive && !ActiveInHierarchy() && !isTemplate_) return;
    // ActiveInHierarchy is false for every template, so a template is judged by its own flag at
    // each level.
    if (!includeInactive && isTemplate_ && !activeSelf_) return;
    for (const auto& c : components_) {
        if (!c->destroyed_ && !visit(c.get())) return;
    }
    for (const Transform* child : transform_.children_) {
        // Stays true when an inactive child returns early, so its siblings are still searched; a
        // false from the visitor ends the walk at every level above.
        bool keepGoing = true;
        child->gameObject_->CollectComponentsInChildren(includeInactive, [&](Component* c) {
            keepGoing = visit(c);
            return keepGoing;
        });
        if (!keepGoing) return;
    }
}

}  // namespace engine
