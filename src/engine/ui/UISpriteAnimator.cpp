#include "engine/ui/UISpriteAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"

namespace engine {

void UISpriteAnimator::GatherFrames() {
    sprite_ = GetComponent<UISprite>();
    if (frames.empty() && !namePrefix.empty() && sprite_ && sprite_->Atlas()) {
        frames = sprite_->Atlas()->NamesStartingWith(namePrefix);
    }
    gathered_ = true;
}

void UISpriteAnimator::Play() {
    if (!gathered_) GatherFrames();
    time_ = 0.0f;
    frame_ = -1;
    playing_ = !frames.empty();
    if (playing_) Show(0);
}

void UISpriteAnimator::Start() {
    if (!gathered_) GatherFrames();
    if (playOnStart) Play();
}

void UISpriteAnimator::Update() {
    if (!playing_ || framesPerSecond <= 0.0f) return;
    time_ += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const int count = static_cast<int>(frames.size());
    int frame = static_cast<int>(std::floor(time_ * framesPerSecond));
    if (loop) {
        Show(frame % count);
        return;
    }
    // The last frame shows for its full time before the play is over.
    if (frame >= count) {
        Show(count - 1);
        playing_ = false;
        finished_.Invoke();
        return;
    }
    Show(frame);
}

void UISpriteAnimator::Show(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    if (sprite_) sprite_->SetSpriteName(frames[static_cast<std::size_t>(frame)]);
}

}  // namespace engine
