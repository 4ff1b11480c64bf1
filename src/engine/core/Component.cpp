/*
 * Connects components to their object, the world and the routine scheduler. An unattached
 * component answers lookups with null, false or an empty string. Behaviours hand enabling to World
 * and routines to RoutineScheduler, which knows them by the behaviour's address.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

std::shared_ptr<Component> CloneComponent(const Component& original) {
    if (!original.cloner_) return nullptr;
    std::shared_ptr<Component> copy = original.cloner_(original);
    // The copy constructor leaves both fields at null; without cloner_ the copy could not be
    // copied again.
    copy->cloner_ = original.cloner_;
    copy->typeName_ = original.typeName_;
    return copy;
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::Name() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return gameObject_ ? gameObject_->Name() : none;
}

const std::string& Component::Tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->Tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

const std::string& Component::TypeName() const {
    static const std::string none;
    return typeName_ ? *typeName_ : none;
}

Behaviour::~Behaviour() { RoutineScheduler::Get().StopAll(this); }

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject() && gameObject()->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Stored before World is called, so IsActiveAndEnabled already answers with the new state
    // there. On an inactive object only this flag changes.
    enabled_ = enabled;
    GameObject* owner = gameObject();
    if (!owner || IsDestroyed() || !owner->ActiveInHierarchy()) return;
    if (enabled) {
        World::Get().AwakeAndEnable(this);
    } else {
        World::Get().Disable(this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // The enabled flag is not asked, so a disabled behaviour on an active object can still start
    // routines.
    if (IsDestroyed() || !gameObject() || !gameObject()->ActiveInHierarchy()) return {};
    return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Get().Stop(handle); }

void Behaviour::StopAllRoutines() { RoutineScheduler::Get().StopAll(this); }

}  // namespace engine
