#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class UISprite;

// Plays a sprite's frames over time: the atlas sprite names in `frames` (or, when that is empty,
// every atlas sprite whose name starts with `namePrefix`, in name order), at a rate, looping or
// once. A single play raises Finished once, when its last frame's time is over, and stays on it.
class UISpriteAnimator : public Behaviour {
public:
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    int Frame() const { return frame_; }
    Event<>& Finished() { return finished_; }

    void Start() override;
    void Update() override;

    std::vector<std::string> frames;
    std::string namePrefix;
    float framesPerSecond = 12.0f;
    bool loop = true;
    bool playOnStart = true;
    bool ignoreTimeScale = false;

private:
    void Show(int frame);
    void GatherFrames();

    UISprite* sprite_ = nullptr;
    bool playing_ = false;
    bool gathered_ = false;
    float time_ = 0.0f;
    int frame_ = -1;
    Event<> finished_;
};

}  // namespace engine
