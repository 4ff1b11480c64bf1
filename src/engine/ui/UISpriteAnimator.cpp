/*
 * Steps a sprite through a clip's frame names as time passes. Both forms of Play() find a clip
 * index and go through Begin(), which resets the playing state; Update() turns the accumulated
 * time into a frame number, and Show() passes that frame's name to the sprite. The current clip is
 * kept as an index into the public `clips`, so CurrentClip() checks the range at each use, and
 * reordering the vector changes which clip is meant.
 */
#include "engine/ui/UISpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"

namespace engine {

const UISpriteClip* UISpriteAnimator::FindClip(std::string_view name) const {
    for (const UISpriteClip& c : clips) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

const UISpriteClip* UISpriteAnimator::CurrentClip() const {
    return clip_ >= 0 && clip_ < static_cast<int>(clips.size()) ? &clips[static_cast<std::size_t>(clip_)] : nullptr;
}

void UISpriteAnimator::GatherFrames(UISpriteClip& clip) {
    // Play() may be called before Start(), so the sprite is looked up here as well.
    if (!sprite_) sprite_ = GetComponent<UISprite>();
    if (clip.frames.empty() && !clip.namePrefix.empty() && sprite_ && sprite_->Atlas()) {
        // The names found are stored in the clip, so later plays reuse them, even after the sprite
        // gets another atlas.
        clip.frames = sprite_->Atlas()->NamesStartingWith(clip.namePrefix);
    }
}

// The index must be valid; both callers take it from `clips`. A clip without frames becomes
// current but does not play.
void UISpriteAnimator::Begin(int clipIndex) {
    clip_ = clipIndex;
    GatherFrames(clips[static_cast<std::size_t>(clipIndex)]);
    time_ = 0.0f;
    // -1 matches no frame, so Show(0) is not dismissed as a repeat when frame 0 was already up.
    frame_ = -1;
    paused_ = false;
    playing_ = !clips[static_cast<std::size_t>(clipIndex)].frames.empty();
    if (playing_) Show(0);
}

void UISpriteAnimator::Play() {
    if (clips.empty()) return;
    const UISpriteClip* chosen = defaultClip.empty() ? nullptr : FindClip(defaultClip);
    // FindClip() returns an address inside the vector, so the subtraction gives the index. An
    // unknown default name quietly falls back to clip 0.
    Begin(chosen ? static_cast<int>(chosen - clips.data()) : 0);
}

void UISpriteAnimator::Play(std::string_view name) {
    const UISpriteClip* clip = FindClip(name);
    if (!clip) {
        Log::Warning("ui: '" + gameObject()->Name() + "' has no sprite clip '" + std::string(name) + "'");
        return;
    }
    Begin(static_cast<int>(clip - clips.data()));
}

void UISpriteAnimator::Stop() {
    playing_ = false;
    paused_ = false;
}

void UISpriteAnimator::Pause() {
    if (playing_) paused_ = true;
}

void UISpriteAnimator::Resume() { paused_ = false; }

void UISpriteAnimator::SetFrame(int frame) {
    const UISpriteClip* clip = CurrentClip();
    if (!clip || clip->frames.empty()) return;
    frame = std::clamp(frame, 0, static_cast<int>(clip->frames.size()) - 1);
    // Time moves to the frame's start, so play goes on from there: frame 6 at 12 a second is 0.5
    // seconds. A finished clip starts playing again, while a paused one stays paused.
    time_ = clip->framesPerSecond > 0.0f ? static_cast<float>(frame) / clip->framesPerSecond : 0.0f;
    playing_ = true;
    Show(frame);
}

void UISpriteAnimator::Start() {
    sprite_ = GetComponent<UISprite>();
    if (playOnStart) Play();
}

void UISpriteAnimator::Update() {
    const UISpriteClip* clip = CurrentClip();
    if (!playing_ || paused_ || !clip || clip->framesPerSecond <= 0.0f) return;
    time_ += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const int count = static_cast<int>(clip->frames.size());
    const int frame = static_cast<int>(std::floor(time_ * clip->framesPerSecond));
    if (clip->loop) {
        // Wrapped, so a clip left looping for hours keeps its precision.
        const float period = static_cast<float>(count) / clip->framesPerSecond;
        if (time_ >= period) time_ = std::fmod(time_, period);
        // The frame was computed before the wrap, hence the remainder. For 8 frames at 12 a
        // second, 0.75 seconds gives frame 9, shown as 1; the wrapped time of about 0.083 also
        // falls in frame 1.
        Show(frame % count);
        return;
    }
    // The last frame shows for its full time before the play is over.
    if (frame >= count) {
        Show(count - 1);
        // Cleared before the event, so a listener that starts another clip does not have its play
        // switched off afterwards.
        playing_ = false;
        finished_.Invoke(this, clip);
        return;
    }
    Show(frame);
}

void UISpriteAnimator::Show(int frame) {
    const UISpriteClip* clip = CurrentClip();
    if (frame == frame_ || !clip) return;
    frame_ = frame;
    if (sprite_) sprite_->SetSpriteName(clip->frames[static_cast<std::size_t>(frame)]);
}

}  // namespace engine
