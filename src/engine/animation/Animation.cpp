/*
 * Holds an object's named clips and decides which of them play, at what weight, and what comes
 * next. states_ and sourcePaths_ are parallel lists, and queue_ and current_ store positions in
 * them, so code that adds, replaces or removes a clip must keep all four in agreement. The play
 * calls look a clip up by name, set its enabled flag, weight and fade fields, then call Resolve.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void FieldTraits<AnimationClipList>::Read(AnimationClipList& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of clip paths");
    // clips and paths are filled in pairs from here on, and an entry left out is missing from
    // both, so one index always fits both lists.
    out = {};
    for (const auto& item : j) {
        if (!item.is_string()) ctx.Fail("expected a clip path");
        const std::string path = item.get<std::string>();
        std::shared_ptr<const AnimationClip> clip;
        try {
            clip = AnimationClip::Load(path);
        } catch (const LoadError& e) {
            ctx.Fail(e.what());
        }
        if (!clip) {
            Log::Error(ctx.Where() + ": no clip '" + path + "'; left out");
            continue;
        }
        out.clips.push_back(std::move(clip));
        out.paths.push_back(path);
    }
}

// Shares the clip data but builds new states through AddClip, carrying over name, speed, wrap and
// source path. Times, weights, the queue and the current clip are not copied. Names are unique in
// the source, so each AddClip appends and back() is the state just added.
Animation::Animation(const Animation& other)
    : Behaviour(other), defaultClip_(other.defaultClip_), playAutomatically_(other.playAutomatically_) {
    for (std::size_t i = 0; i < other.states_.size(); ++i) {
        const AnimationState& s = *other.states_[i];
        AddClip(s.SharedClip(), s.Name());
        states_.back()->speed_ = s.speed_;
        states_.back()->wrap_ = s.wrap_;
        sourcePaths_.back() = other.sourcePaths_[i];
    }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (!clip) return;
    // The name must be read before the clip is moved into the state below.
    const std::string key = name.empty() ? clip->Name() : name;
    auto state = std::make_unique<AnimationState>(key, std::move(clip));
    Bind(*state);
    const std::size_t at = IndexOf(key);
    if (at == npos) {
        states_.push_back(std::move(state));
        sourcePaths_.emplace_back();
    } else {
        // A replacement keeps its position, so the other stored indices stay valid. Queued plays
        // of the old clip are dropped, and its source path is cleared; callers that know the new
        // path write it after AddClip.
        states_[at] = std::move(state);
        sourcePaths_[at].clear();
        std::erase(queue_, at);
    }
    if (defaultClip_.empty()) defaultClip_ = key;
}

bool Animation::RemoveClip(std::string_view name) {
    const std::size_t at = IndexOf(name);
    if (at == npos) return false;
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(at));
    sourcePaths_.erase(sourcePaths_.begin() + static_cast<std::ptrdiff_t>(at));
    std::erase(queue_, at);
    // Positions above the removed one move down: removing 1 turns a queue of 0, 2, 3 into 0, 1, 2.
    // Entries equal to the removed position were erased just before.
    for (std::size_t& q : queue_) q -= q > at ? 1 : 0;
    // npos is greater than any position, so it is excluded explicitly; without that, "no current
    // clip" would be reduced to a huge index.
    current_ = current_ == at ? npos : current_ - (current_ != npos && current_ > at ? 1 : 0);
    return true;
}

std::size_t Animation::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->Name() == name) return i;
    }
    return npos;
}

// States are held by unique_ptr, so the pointer survives the adding of other clips, but not the
// replacement or removal of this one.
AnimationState* Animation::GetState(std::string_view name) {
    const std::size_t at = IndexOf(name);
    return at == npos ? nullptr : states_[at].get();
}

AnimationState* Animation::Require(std::string_view name) {
    if (AnimationState* s = GetState(name)) return s;
    // insert reports true just for a name not seen before. Names are never taken out of the set
    // here, so a repeated miss stays silent.
    if (warnedMissing_.insert(std::string(name)).second) {
        Log::Warning("Animation on '" + (gameObject() ? gameObject()->Path() : std::string()) + "' has no clip '" +
                     std::string(name) + "'");
    }
    return nullptr;
}

void Animation::SetClipList(const AnimationClipList& list) {
    for (std::size_t i = 0; i < list.clips.size(); ++i) {
        AddClip(list.clips[i]);
        // AddClip may have replaced an earlier clip of the same name, so the position is looked up
        // and not assumed to be the last. The later path then wins.
        sourcePaths_[IndexOf(list.clips[i]->Name())] = list.paths[i];
    }
}

bool Animation::Play() {
    if (defaultClip_.empty()) return false;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // A clip name takes precedence: the source path is matched only if no clip bears the
        // default's name.
        if (sourcePaths_[i] == defaultClip_ && IndexOf(defaultClip_) == npos) return Play(states_[i]->Name());
    }
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = Require(name);
    if (!s) return false;
    for (auto& other : states_) {
        if (other.get() != s) other->Halt();
    }
    queue_.clear();
    s->enabled_ = true;
    s->weight_ = 1.0f;
    s->fadeRate_ = 0.0f;
    s->fadeTarget_ = 1.0f;
    current_ = IndexOf(name);
    Resolve();
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeTime) {
    // Written as a negation so that NaN, like zero and negative times, falls back to an immediate
    // Play and the division below is never by zero.
    if (!(fadeTime > 0.0f)) return Play(name);
    AnimationState* s = Require(name);
    if (!s) return false;
    queue_.clear();
    // Weight change per second: a fade of 0.25 seconds gives a rate of 4.
    const float rate = 1.0f / fadeTime;
    for (auto& other : states_) {
        if (other.get() == s || !other->enabled_) continue;
        other->fadeTarget_ = 0.0f;
        other->fadeRate_ = rate;
    }
    // A clip that is already playing keeps its weight and fades on from there; only a stopped one
    // starts from zero, which avoids a visible jump.
    if (!s->enabled_) {
        s->enabled_ = true;
        s->weight_ = 0.0f;
    }
    s->fadeTarget_ = 1.0f;
    s->fadeRate_ = rate;
    current_ = IndexOf(name);
    Resolve();
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    if (!Require(name)) return false;
    if (!IsPlaying()) return Play(name);
    // A position is stored, not a name, and the same clip may be queued more than once.
    queue_.push_back(IndexOf(name));
    return true;
}

void Animation::Rewind() {
    for (auto& s : states_) s->time_ = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->time_ = 0.0f;
}

void Animation::Stop() {
    for (auto& s : states_) s->Halt();
    queue_.clear();
}

// Also removes this clip's queued plays but leaves the rest of the queue, unlike the overload
// without a name.
void Animation::Stop(std::string_view name) {
    const std::size_t at = IndexOf(name);
    if (at == npos) return;
    states_[at]->Halt();
    std::erase(queue_, at);
}

// Looks at the enabled flags and not at weights, so a clip starting its fade at weight zero
// already counts as playing.
bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const std::size_t at = IndexOf(name);
    return at != npos && states_[at]->enabled_;
}

}  // namespace engine
