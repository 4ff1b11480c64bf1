#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DeclaredFields.h"
#include "engine/core/Event.h"

namespace engine {

class UISprite;

// One named animation of a sprite: the atlas sprite names in `frames` (or, when that is empty,
// every atlas sprite whose name starts with `namePrefix`, in name order), at a rate, looping or
// once.
struct UISpriteClip {
    VELLORA_FIELDS(UISpriteClip);
    VELLORA_FIELD(std::string, name);
    VELLORA_FIELD(std::vector<std::string>, frames);
    VELLORA_FIELD(std::string, namePrefix);
    VELLORA_FIELD(float, framesPerSecond, 12.0f);
    VELLORA_FIELD(bool, loop, true);
};

// Plays the clips of the sprite on its object by name. A clip played once raises Finished (with
// the animator and the clip) once, when its last frame's time is over, and stays on that frame.
// Pausing holds the frame shown; resuming goes on from it.
class UISpriteAnimator : public Behaviour {
public:
    // The default clip (`defaultClip`, or the first) from its start.
    void Play();
    // That clip from its start; an unknown name is logged and changes nothing.
    void Play(std::string_view clip);
    void PlayMessage(std::string_view clip) { clip.empty() ? Play() : Play(clip); }
    void Stop();
    void Pause();
    void Resume();
    // Shows this frame of the current clip (held within its frames) and plays on from it.
    void SetFrame(int frame);
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    int Frame() const { return frame_; }
    const UISpriteClip* CurrentClip() const;
    const UISpriteClip* FindClip(std::string_view name) const;
    Event<UISpriteAnimator*, const UISpriteClip*>& Finished() { return finished_; }

    void Start() override;
    void Update() override;

    std::vector<UISpriteClip> clips;
    std::string defaultClip;
    bool playOnStart = true;
    bool ignoreTimeScale = false;

private:
    void Show(int frame);
    void GatherFrames(UISpriteClip& clip);
    void Begin(int clipIndex);

    UISprite* sprite_ = nullptr;
    int clip_ = -1;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int frame_ = -1;
    Event<UISpriteAnimator*, const UISpriteClip*> finished_;
};

}  // namespace engine
