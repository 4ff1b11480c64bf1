/*
 * Keeps scene objects alive, walks their behaviours through Awake, OnEnable, Start and the
 * per-frame callbacks, and tears them down again. Adopt takes a finished object tree into the
 * lists; Awake and OnEnable follow at once, or at the outermost ResumeAwake while a build is
 * suspended. AwakeAndEnable queues a behaviour for RunStarts, and the update passes skip it until
 * its Start has been called. Destroy only marks or queues; FlushDestroyed runs the teardown
 * callbacks and then lets CompactBehaviours drop the pointers. Flags on the objects and
 * behaviours, such as destroyPending_, enabledCalled_ and started_, carry this state between the
 * steps and keep repeated calls harmless.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A fault in one behaviour's callback is logged and the frame goes on, as a player would want:
// one broken button must not end the game.
template <class Fn>
void Guarded(Behaviour* b, const char* callback, Fn&& fn) {
    Guard::Run(callback, b, std::forward<Fn>(fn));
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

void World::SuspendAwake() { ++awakeSuspended_; }

// Suspensions nest: with a count of 2 the first call only lowers it to 1, and the second reaches 0
// and does the work. A call without a matching SuspendAwake returns with the count still 0. The
// count must be 0 before the callbacks run, because AwakeAndEnable returns at once while awakening
// is suspended.
void World::ResumeAwake() {
    if (awakeSuspended_ == 0 || --awakeSuspended_ > 0) return;
    // Every Awake of the build first, then every OnEnable, so no object starts using another
    // before it is set up.
    std::vector<Ref<GameObject>> adopted;
    // Swapped out so that objects adopted or given components by the callbacks below start a fresh
    // list instead of growing the one being walked.
    adopted.swap(pendingAwake_);
    std::vector<GameObject*> pending;
    for (const auto& ref : adopted) {
        GameObject* o = ref.Get();
        // Objects marked for destruction or inactive during the build are dropped here without an
        // Awake.
        if (o && !o->destroyPending_ && o->ActiveInHierarchy()) pending.push_back(o);
    }
    for (GameObject* o : pending) {
        // Walked by index with the size read again each turn, since an Awake may add components to
        // its own object and reallocate the vector.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Behaviour* b = o->components_[i]->AsBehaviour();
            if (b && !b->awoken_ && !b->destroyed_ && o->ActiveInHierarchy()) {
                b->awoken_ = true;
                Guarded(b, "Awake", [b] { b->Awake(); });
            }
        }
    }
    for (GameObject* o : pending) {
        // Checked again because an Awake in the first pass may have deactivated this object or one
        // of its parents.
        if (!o->ActiveInHierarchy()) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            if (Behaviour* b = c->AsBehaviour()) {
                AwakeAndEnable(b);
            } else {
                c->OnActiveChanged(true);
            }
        }
    }
}

// Destroy refuses objects that lack these two flags, so a tree becomes destroyable only once it
// has been adopted.
void World::Register(GameObject* object) {
    object->isTemplate_ = false;
    object->inWorld_ = true;
}

void World::Adopt(const std::shared_ptr<GameObject>& root, int sceneId) {
    std::vector<GameObject*> stack{root.get()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        Register(o);
        o->sceneId_ = sceneId;
        pendingAwake_.emplace_back(o);
        // The root's owner is passed in; the other nodes supply theirs through shared_from_this,
        // so they must already be held by a shared_ptr.
        objects_.push_back(o == root.get() ? root : o->shared_from_this());
        for (auto& c : o->components_) {
            if (Behaviour* b = c->AsBehaviour()) behaviours_.push_back(b);
        }
        // Children are pushed last to first so that the stack yields them first to last. A root
        // with children A and B, where A holds A1, is listed as root, A, A1, B, and the behaviours
        // follow the same order.
        for (auto it = o->transform_.children_.rbegin(); it != o->transform_.children_.rend(); ++it) {
            stack.push_back((*it)->gameObject_);
        }
    }
    // The world owns the nodes from now on.
    root->templateNodes_.clear();
    if (AwakeSuspended()) return;
    // The pair takes the count from 0 to 1 and back, which makes ResumeAwake process the tree just
    // queued, with the same two passes as a scene build.
    SuspendAwake();
    ResumeAwake();
}

void World::OnComponentAdded(Component* component) {
    Behaviour* b = component->AsBehaviour();
    if (b) behaviours_.push_back(b);
    GameObject* o = component->gameObject_;
    if (AwakeSuspended()) {
        pendingAwake_.emplace_back(o);
        return;
    }
    if (!o->ActiveInHierarchy()) return;
    if (b) {
        AwakeAndEnable(b);
    } else {
        component->OnActiveChanged(true);
    }
}

// Each flag is set before its callback, so a callback that throws is not repeated and one that
// leads back here does not run twice.
void World::AwakeAndEnable(Behaviour* b) {
    if (AwakeSuspended() || b->destroyed_) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        Guarded(b, "Awake", [b] { b->Awake(); });
        // The Awake just run may have destroyed the behaviour or deactivated its object, in which
        // case OnEnable must not follow.
        if (b->destroyed_ || !b->gameObject()->ActiveInHierarchy()) return;
    }
    if (b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        Guarded(b, "OnEnable", [b] { b->OnEnable(); });
        // startQueued_ prevents a second entry when a behaviour is disabled and enabled again
        // before RunStarts gets to it.
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            startQueue_.push_back(b);
        }
    }
}

// Runs OnDisable only to answer an earlier OnEnable. The flag is cleared first, so an OnDisable
// that disables its own behaviour again finds nothing to do.
void World::Disable(Behaviour* b) {
    if (!b->enabledCalled_) return;
    b->enabledCalled_ = false;
    Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void World::RunStarts() {
    // The size is read each turn, so a behaviour queued by another's Start is started in this same
    // pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        // CompactBehaviours leaves null in place of a destroyed behaviour.
        if (!b) continue;
        // Cleared before the checks: a behaviour that was disabled while waiting loses its place
        // here, and its next OnEnable must be able to queue it again.
        b->startQueued_ = false;
        if (b->destroyed_ || b->started_ || !b->enabledCalled_) continue;
        b->started_ = true;
        Guarded(b, "Start", [b] { b->Start(); });
    }
    startQueue_.clear();
}

template <void (Behaviour::*Step)(), bool SkipGuiless>
void World::RunEachStarted(const char* callback) {
    // Behaviours made during the pass wait for the next frame.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (SkipGuiless && b->guiless_) continue;
        if (b->started_ && b->enabledCalled_ && !b->destroyed_) Guarded(b, callback, [b] { (b->*Step)(); });
    }
}

void World::RunUpdates() { RunEachStarted<&Behaviour::Update>("Update"); }
void World::RunLateUpdates() { RunEachStarted<&Behaviour::LateUpdate>("LateUpdate"); }
void World::RunGuiPass() { RunEachStarted<&Behaviour::OnGUI, true>("OnGUI"); }

// Marks the whole subtree at once, which hides it from the Find methods while its callbacks wait.
// A parent already marked stops the recursion, so an object enters doomed_ once.
void World::MarkForDestroy(GameObject* object) {
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    doomed_.push_back(object);
    for (Transform* child : object->transform_.children_) MarkForDestroy(child->gameObject_);
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyed_) return;
    if (object->isTemplate_ || !object->inWorld_) {
        Log::Warning("Destroy ignored for template object '" + object->Name() + "'");
        return;
    }
    // Asked before the delay is looked at, so an interceptor that returns true takes the object
    // now even when a delay was given. FlushDestroyed does not ask again when a delay runs out.
    if (destroyInterceptor_ && destroyInterceptor_(object)) return;
    if (delaySeconds > 0.0f) {
        delayed_.push_back({Ref<GameObject>(object), static_cast<float>(Time::CurrentTime()) + delaySeconds});
        return;
    }
    MarkForDestroy(object);
}

// The same component may be queued twice; FlushDestroyed skips the second entry by its destroyed_
// flag.
void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    doomedComponents_.push_back(component);
}

// Runs the teardown callbacks before returning, but the object stays in objects_ until the next
// FlushDestroyed. The entry left in doomed_ therefore still points to a live allocation and is
// skipped there as already destroyed.
void World::DestroyImmediate(GameObject* object) {
    if (!object || object->destroyed_ || !object->inWorld_) return;
    MarkForDestroy(object);
    ReleaseObject(object);
}

// Moves the whole tree, from its topmost parent down, because UnloadScene selects by the root's
// scene id. Clear still destroys persistent objects.
void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform_.Root()->gameObject_;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->sceneId_ = kPersistentScene;
        for (Transform* c : o->transform_.children_) stack.push_back(c->gameObject_);
    }
}

void World::ReleaseObject(GameObject* object) {
    if (object->destroyed_) return;
    // Children go first, as they were made last.
    const std::vector<Transform*> children = object->transform_.children_;
    for (Transform* child : children) ReleaseObject(child->gameObject_);
    const bool wasActive = object->ActiveInHierarchy();
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->destroyed_) continue;
        if (Behaviour* b = c->AsBehaviour()) {
            // OnDisable comes before OnDestroy, and a behaviour that never had its Awake gets no
            // OnDestroy.
            Disable(b);
            b->StopAllRoutines();
            if (b->awoken_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        } else if (wasActive) {
            c->OnActiveChanged(false);
        }
        c->OnDestroyComponent();
        c->destroyed_ = true;
    }
    object->destroyed_ = true;
    object->transform_.DetachFromParent();
    behavioursDirty_ = true;
}

void World::FlushDestroyed() {
    if (!delayed_.empty()) {
        const float now = static_cast<float>(Time::CurrentTime());
        for (std::size_t i = 0; i < delayed_.size();) {
            GameObject* o = delayed_[i].object.Get();
            if (!o || delayed_[i].at <= now) {
                if (o) MarkForDestroy(o);
                // The last entry fills the gap and i stays put, so the moved entry is examined
                // next; the order of delayed_ is not kept. With a delay of 2.5 asked at time 10,
                // the first flush at 12.5 or later marks the object and releases it below.
                delayed_[i] = delayed_.back();
                delayed_.pop_back();
            } else {
                ++i;
            }
        }
    }
    // Taken out first: the list must not keep pointers to components freed later, and a
    // callback below may destroy more.
    std::vector<Component*> doomedComponents;
    doomedComponents.swap(doomedComponents_);
    for (Component* c : doomedComponents) {
        if (c->destroyed_) continue;
        if (Behaviour* b = c->AsBehaviour()) {
            Disable(b);
            b->StopAllRoutines();
            if (b->awoken_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        } else if (c->gameObject_ && c->gameObject_->ActiveInHierarchy()) {
            c->OnActiveChanged(false);
        }
        c->OnDestroyComponent();
        c->destroyed_ = true;
        behavioursDirty_ = true;
    }
    // Repeats until no callback has doomed further objects. Children listed after their parent
    // were already released with it, and ReleaseObject returns at once for them.
    while (!doomed_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(doomed_);
        for (GameObject* o : batch) ReleaseObject(o);
    }
    if (behavioursDirty_) CompactBehaviours();
}

void World::CompactBehaviours() {
    behavioursDirty_ = false;
    auto gone = [](Behaviour* b) { return b->destroyed_; };
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), gone), behaviours_.end());
    for (auto& b : startQueue_) {
        // Nulled rather than erased, so the other entries keep their positions.
        if (b && b->destroyed_) b = nullptr;
    }
    // The last shared owners of destroyed components and objects are dropped here.
    std::vector<std::shared_ptr<Component>> dropped;
    for (const auto& o : objects_) {
        auto& cs = o->components_;
        for (auto& c : cs) {
            if (c->destroyed_) dropped.push_back(c);
        }
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return c->destroyed_; }), cs.end());
    }
    std::vector<std::shared_ptr<GameObject>> deadObjects;
    // Stable, because the Find methods return the first match in list order.
    auto split = std::stable_partition(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroyed_; });
    deadObjects.assign(std::make_move_iterator(split), std::make_move_iterator(objects_.end()));
    objects_.erase(split, objects_.end());
}

void World::UnloadScene(int sceneId) {
    for (const auto& o : objects_) {
        // Only roots are compared, and their children go with them whatever scene id they carry. A
        // clone placed under a persistent parent thus outlives the scene that was active when it
        // was made.
        if (o->sceneId_ == sceneId && !o->transform_.Parent()) MarkForDestroy(o.get());
    }
    FlushDestroyed();
    for (const auto& hook : unloadHooks_) hook(sceneId);
}

void World::Clear() {
    for (const auto& o : objects_) {
        if (!o->transform_.Parent()) MarkForDestroy(o.get());
    }
    // Pending delays no longer matter, as the loop above has marked every tree.
    delayed_.clear();
    FlushDestroyed();
    RoutineScheduler::Get().Clear();
    startQueue_.clear();
    activeSceneId_ = 0;
}

void World::BroadcastApplicationPause(bool paused) {
    // Needs only a delivered OnEnable, not a Start, so behaviours still waiting in the start queue
    // are told too.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b->enabledCalled_ || b->destroyed_) continue;
        Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void World::BroadcastApplicationFocus(bool focused) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b->enabledCalled_ || b->destroyed_) continue;
        Guarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    }
}

void World::BroadcastApplicationQuit() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        // Disabled behaviours hear of the quit as well, as long as they have had their Awake.
        if (!b->destroyed_ && b->awoken_) Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
}

// A plain name matches an active object at any depth, while a path must begin at a root.
// "Canvas/Panel/Ok" splits at 6 into the root "Canvas" and the rest "Panel/Ok". Roots sharing the
// name are tried in turn until one leads to an active object.
GameObject* World::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_) {
            if (!o->destroyPending_ && o->ActiveInHierarchy() && o->name_ == nameOrPath) return o.get();
        }
        return nullptr;
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->transform_.Parent() || o->destroyPending_ || o->name_ != rootName) continue;
        if (Transform* t = o->transform_.Find(nameOrPath.substr(slash + 1))) {
            if (t->gameObject()->ActiveInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyPending_ && o->ActiveInHierarchy() && o->tag_ == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->destroyPending_ && o->ActiveInHierarchy() && o->tag_ == tag) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->transform_.Parent() && !o->destroyPending_) out.push_back(o.get());
    }
    return out;
}

bool World::SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
    GameObject* target = nullptr;
    for (const auto& o : objects_) {
        if (!o->destroyPending_ && o->name_ == objectName) {
            // An active match ends the search; otherwise the last inactive one found is kept and
            // still receives the message.
            target = o.get();
            if (o->ActiveInHierarchy()) break;
        }
    }
    if (!target) {
        Log::Warning("SendMessage: no object named '" + std::string(objectName) + "' for '" + std::string(method) + "'");
        return false;
    }
    bool delivered = false;
    // Copying the shared pointers keeps the components alive and the loop valid if a handler
    // changes the object's component list.
    auto components = target->components_;
    for (const auto& c : components) {
        if (c->destroyed_) continue;
        bool received = false;
        // A receiver that threw still received the message.
        const bool ok =
            Guard::Run(method, c.get(), [&] { received = ComponentRegistry::Get().Deliver(*c, method, argument); });
        if (received || !ok) delivered = true;
    }
    if (!delivered) {
        Log::Warning("SendMessage: '" + std::string(method) + "' has no receiver on '" + std::string(objectName) + "'");
    }
    return delivered;
}

// Replaces any earlier interceptor, and an empty function turns interception off; unload hooks, by
// contrast, add up.
void World::SetDestroyInterceptor(std::function<bool(GameObject*)> interceptor) {
    destroyInterceptor_ = std::move(interceptor);
}

void World::AddUnloadHook(std::function<void(int)> hook) { unloadHooks_.push_back(std::move(hook)); }

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    CloneMap map;
    std::shared_ptr<GameObject> copy = CloneTree(*original, map);
    // Parented before Adopt, so that whether Awake runs now depends on the new parent being
    // active.
    if (parent) copy->transform()->SetParent(parent, false);
    World::Get().Adopt(copy, World::Get().ActiveSceneId());
    return copy.get();
}

GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    if (!original) return nullptr;
    CloneMap map;
    std::shared_ptr<GameObject> copy = CloneTree(*original, map);
    if (parent) copy->transform()->SetParent(parent, false);
    // Placed before Adopt, so Awake and OnEnable already see the final position and rotation.
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    World::Get().Adopt(copy, World::Get().ActiveSceneId());
    return copy.get();
}

void Destroy(GameObject* object, float delaySeconds) { World::Get().Destroy(object, delaySeconds); }
void Destroy(Component* component) { World::Get().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { World::Get().DontDestroyOnLoad(object); }

}  // namespace engine
