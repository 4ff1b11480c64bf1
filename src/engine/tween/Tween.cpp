/*
 * Keeps a list of running tweens and moves them on frame by frame until they reach their end
 * value. The public starters fill in a Record and pass it to Start, which cancels a rival on the
 * same slot and appends the new record. Advance, hooked into the frame, has Step count the time
 * and write the value; Finish then retires the record and runs its callback. Records are first
 * marked dead and later erased by Compact, once no Advance is on the stack, so callbacks can start
 * and stop tweens. The list is a plain global without a lock, so calls belong on one thread.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct Record {
    std::uint64_t id = 0;
    Ref<GameObject> object;
    TweenProperty property = TweenProperty::Position;
    // Not owned. A component target is watched through colorComponent; another kind of target must
    // live as long as the object.
    ITweenColorTarget* colorTarget = nullptr;
    std::weak_ptr<Component> colorComponent;  // set when the colour target is a component
    bool colorIsComponent = false;
    bool alphaOnly = false;
    bool hasFrom = false;
    // Set at the first step after the delay, when the start value is settled.
    bool started = false;
    bool dead = false;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    glm::quat rotFrom{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat rotTo{1.0f, 0.0f, 0.0f, 0.0f};
    float elapsed = 0.0f;  // negative while the delay runs
    float duration = 0.0f;
    TweenMethod method = TweenMethod::Linear;
    bool ignoreTimeScale = false;
    std::function<void()> onFinished;
    std::weak_ptr<Component> callbackOwner;
    // An expired weak_ptr and one never set look alike, so this flag tells a destroyed owner from
    // no owner.
    bool hasCallbackOwner = false;
};

// Growth moves the elements, so a pointer or reference into the list must not be used after a
// push_back or an erase.
std::vector<Record> records;
std::uint64_t nextId = 1;
std::uint64_t installedEpoch = 0;
// A depth rather than a flag, so an Advance called from a callback does not let Compact erase
// records under the outer loop.
int advancing = 0;

bool TargetGone(const Record& r) { return r.colorIsComponent && r.colorComponent.expired(); }

void ReadCurrent(Record& r, GameObject& o) {
    const Transform& t = *o.transform();
    switch (r.property) {
        case TweenProperty::Position:
            r.from = glm::vec4(t.LocalPosition(), 0.0f);
            break;
        case TweenProperty::Scale:
            r.from = glm::vec4(t.LocalScale(), 0.0f);
            break;
        case TweenProperty::Rotation:
            r.rotFrom = t.LocalRotation();
            break;
        case TweenProperty::Color:
            r.from = r.colorTarget->TweenColor();
            break;
    }
}

void Apply(const Record& r, GameObject& o, float share) {
    Transform& t = *o.transform();
    switch (r.property) {
        case TweenProperty::Position:
            t.SetLocalPosition(glm::vec3(glm::mix(r.from, r.to, share)));
            break;
        case TweenProperty::Scale:
            t.SetLocalScale(glm::vec3(glm::mix(r.from, r.to, share)));
            break;
        case TweenProperty::Rotation:
            t.SetLocalRotation(glm::slerp(r.rotFrom, r.rotTo, share));
            break;
        case TweenProperty::Color: {
            glm::vec4 c = glm::mix(r.from, r.to, share);
            if (r.alphaOnly) {
                // Only the mixed alpha is kept. The other channels are read afresh at each step,
                // so a colour change made during a fade survives.
                const glm::vec4 now = r.colorTarget->TweenColor();
                c = glm::vec4(glm::vec3(now), c.a);
            }
            r.colorTarget->SetTweenColor(c);
            break;
        }
    }
}

// Colour tweens of one object collide only on the same target, so an object with two colour
// targets can run one on each.
bool SameSlot(const Record& a, const Record& b) {
    if (a.object.Get() != b.object.Get() || a.property != b.property) return false;
    return a.property != TweenProperty::Color || a.colorTarget == b.colorTarget;
}

// Where the starters meet. A missing or destroyed object gives an empty handle. Nothing is written
// to the object here; the first Step past the delay does that.
TweenHandle Start(Record r, GameObject* object, TweenSettings& settings) {
    if (!object || object->IsDestroyed()) return {};
    Tween::EnsureInstalled();
    r.object.Reset(object);
    // With a delay of 0.5 and steps of 0.2 the time runs -0.5, -0.3, -0.1, 0.1, so the part of a
    // step that overshoots the delay counts towards the movement.
    r.elapsed = -std::max(0.0f, settings.delay);
    r.duration = std::max(0.0f, settings.duration);
    r.method = settings.method;
    r.ignoreTimeScale = settings.ignoreTimeScale;
    r.onFinished = std::move(settings.onFinished);
    if (settings.callbackOwner) {
        // On a const component weak_from_this would give a weak_ptr to const, hence the cast.
        r.callbackOwner = const_cast<Component*>(settings.callbackOwner)->weak_from_this();
        r.hasCallbackOwner = true;
    }
    // Runs before the push so that the new record does not cancel itself. Rivals are marked rather
    // than erased because the caller may be a callback inside Advance.
    for (Record& other : records) {
        if (!other.dead && SameSlot(other, r)) other.dead = true;
    }
    r.id = nextId++;
    records.push_back(std::move(r));
    return {records.back().id};
}

TweenHandle StartVector(GameObject* object, TweenProperty property, const glm::vec3* from, const glm::vec3& to,
                        TweenSettings& settings) {
    Record r;
    r.property = property;
    r.to = glm::vec4(to, 0.0f);
    // Without a start value hasFrom stays false, and Step reads it from the object later.
    if (from) {
        r.from = glm::vec4(*from, 0.0f);
        r.hasFrom = true;
    }
    return Start(std::move(r), object, settings);
}

TweenHandle StartColor(GameObject* owner, ITweenColorTarget* target, const glm::vec4& to, bool alphaOnly,
                       TweenSettings& settings) {
    // Start checks the object as well, but the warning below needs its name first.
    if (!owner) return {};
    if (!target) {
        Log::Warning("tween: '" + owner->Name() + "' has nothing whose colour can be tweened");
        return {};
    }
    Record r;
    r.property = TweenProperty::Color;
    r.colorTarget = target;
    // Casts across from the interface to the component side of the same object. Null means a plain
    // target, whose lifetime cannot be checked from here.
    if (auto* c = dynamic_cast<Component*>(target)) {
        r.colorComponent = c->weak_from_this();
        r.colorIsComponent = true;
    }
    r.alphaOnly = alphaOnly;
    r.to = to;
    return Start(std::move(r), owner, settings);
}

ITweenColorTarget* ColorTargetOf(GameObject* object) {
    return object ? object->GetComponent<ITweenColorTarget>() : nullptr;
}

// An empty handle finds nothing, since ids start at 1. The result is good only until the list
// grows or is compacted.
Record* FindLive(TweenHandle handle) {
    for (Record& r : records) {
        if (r.id == handle.id && !r.dead) return &r;
    }
    return nullptr;
}

void Compact() {
    if (advancing > 0) return;
    std::erase_if(records, [](const Record& r) { return r.dead; });
}

void Finish(std::size_t index) {
    Record& r = records[index];
    // Marked before the callback runs, so in there IsRunning is already false for this tween and a
    // new one on the same slot has nothing to cancel.
    r.dead = true;
    std::function<void()> callback = std::move(r.onFinished);
    // The locked pointer also keeps the owner's memory alive while the callback runs.
    std::shared_ptr<Component> owner = r.callbackOwner.lock();
    const bool ownerGone = r.hasCallbackOwner && (!owner || owner->IsDestroyed());
    if (!callback || ownerGone) return;
    // The callback may start tweens and so move the records; nothing of r is used after it.
    if (owner) {
        Guard::Run("tween completion", owner.get(), callback);
    } else {
        GameObject* object = r.object.Get();
        Guard::Run("tween completion", object ? std::string_view(object->Name()) : std::string_view(),
                   callback.target_type(), callback);
    }
}

void Step(std::size_t index, float deltaTime, float unscaledDeltaTime) {
    Record& r = records[index];
    if (r.dead) return;
    GameObject* object = r.object.Get();
    if (!object || TargetGone(r)) {
        r.dead = true;
        return;
    }
    // Returning before the time is added freezes the delay as well as the movement.
    if (!object->ActiveInHierarchy()) return;
    r.elapsed += r.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    if (r.elapsed < 0.0f) return;
    if (!r.started) {
        // Reading this late makes a delayed tween start from wherever the object is by then.
        if (!r.hasFrom) ReadCurrent(r, *object);
        r.started = true;
    }
    // A duration of zero avoids the division and finishes on the first step past the delay. With a
    // duration of 0.25 and 0.1 elapsed the share is 0.4.
    const float share = r.duration <= 0.0f ? 1.0f : std::min(1.0f, r.elapsed / r.duration);
    // The last step lands exactly on the end value, whatever the easing's rounding.
    Apply(r, *object, share >= 1.0f ? 1.0f : Ease(r.method, share));
    if (share >= 1.0f) Finish(index);
}

}  // namespace

TweenHandle Tween::Position(GameObject* object, const glm::vec3& to, TweenSettings settings) {
    return StartVector(object, TweenProperty::Position, nullptr, to, settings);
}
TweenHandle Tween::Position(GameObject* object, const glm::vec3& from, const glm::vec3& to, TweenSettings settings) {
    return StartVector(object, TweenProperty::Position, &from, to, settings);
}
TweenHandle Tween::Scale(GameObject* object, const glm::vec3& to, TweenSettings settings) {
    return StartVector(object, TweenProperty::Scale, nullptr, to, settings);
}
TweenHandle Tween::Scale(GameObject* object, const glm::vec3& from, const glm::vec3& to, TweenSettings settings) {
    return StartVector(object, TweenProperty::Scale, &from, to, settings);
}

TweenHandle Tween::Rotation(GameObject* object, const glm::quat& to, TweenSettings settings) {
    Record r;
    r.property = TweenProperty::Rotation;
    // Normalised because slerp expects unit quaternions.
    r.rotTo = glm::normalize(to);
    return Start(std::move(r), object, settings);
}
TweenHandle Tween::Rotation(GameObject* object, const glm::quat& from, const glm::quat& to, TweenSettings settings) {
    Record r;
    r.property = TweenProperty::Rotation;
    r.rotFrom = glm::normalize(from);
    r.rotTo = glm::normalize(to);
    r.hasFrom = true;
    return Start(std::move(r), object, settings);
}

TweenHandle Tween::Alpha(GameObject* object, float to, TweenSettings settings) {
    // The three zeros never reach the target: Apply puts its present colour in their place.
    return StartColor(object, ColorTargetOf(object), glm::vec4(0.0f, 0.0f, 0.0f, to), true, settings);
}
TweenHandle Tween::Color(GameObject* object, const glm::vec4& to, TweenSettings settings) {
    return StartColor(object, ColorTargetOf(object), to, false, settings);
}
TweenHandle Tween::Alpha(GameObject* owner, ITweenColorTarget* target, float to, TweenSettings settings) {
    return StartColor(owner, target, glm::vec4(0.0f, 0.0f, 0.0f, to), true, settings);
}
TweenHandle Tween::Color(GameObject* owner, ITweenColorTarget* target, const glm::vec4& to, TweenSettings settings) {
    return StartColor(owner, target, to, false, settings);
}

void Tween::Stop(TweenHandle handle) {
    if (Record* r = FindLive(handle)) r->dead = true;
    Compact();
}

void Tween::StopAll(const GameObject* object) {
    for (Record& r : records) {
        if (!r.dead && r.object.Get() == object) r.dead = true;
    }
    Compact();
}

// A tween still waiting for its delay or for its object to become active counts as running.
bool Tween::IsRunning(TweenHandle handle) {
    const Record* r = FindLive(handle);
    return r && r->object.Get() && !TargetGone(*r);
}

bool Tween::IsTweening(const GameObject* object, TweenProperty property) {
    return std::any_of(records.begin(), records.end(), [&](const Record& r) {
        return !r.dead && r.property == property && r.object.Get() == object;
    });
}

std::size_t Tween::RunningCount() {
    return static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [](const Record& r) {
        // Records whose object or target has gone stay listed until a Step marks them, so they are
        // left out here.
        return !r.dead && r.object.Get() && !TargetGone(r);
    }));
}

void Tween::Advance(float deltaTime, float unscaledDeltaTime) {
    // While the depth is above zero the list may grow but not shrink, so the indexes of the loop
    // below keep naming the same records.
    ++advancing;
    // Tweens started by a completion callback wait for the next frame.
    const std::size_t count = records.size();
    for (std::size_t i = 0; i < count; ++i) Step(i, deltaTime, unscaledDeltaTime);
    --advancing;
    Compact();
}

void Tween::EnsureInstalled() {
    // One hook per epoch: further calls do nothing until the engine reports another epoch, and
    // then the hook is added again.
    if (installedEpoch == Engine::HookEpoch()) return;
    installedEpoch = Engine::HookEpoch();
    Engine::AddHook(FramePhase::AfterLate, []() { Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void Tween::Clear() {
    // Marking first lets a completion callback call this; the records then go when the outermost
    // Advance ends. Their callbacks do not run, and the frame hook stays.
    for (Record& r : records) r.dead = true;
    Compact();
}

void Tween::Reserve(std::size_t count) { records.reserve(count); }

}  // namespace engine
