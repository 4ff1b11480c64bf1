#pragma once

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip, either heard alike wherever it is (2D, the default) or at its object's place.
// Play, Stop and Pause act on the source's own clip and its one-shots alike; a disabled source
// or one on an inactive object stays quiet.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy takes the settings, never the playing sound.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip_; }
    // A new clip stops what was playing.
    void SetClip(AudioClipPtr clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    float Volume() const { return volume_; }
    // Kept in [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // Playback speed: 2 plays twice as fast and an octave higher. Never below 0.
    void SetPitch(float pitch);
    // A muted source goes on playing, unheard.
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // 0: 2D, heard at full volume and in the middle wherever the source is (music, menu and
    // effect sounds); 1: positional, panned and fading with distance from the listener. Values
    // between keep the panning and fade with distance by that share. Kept in [0, 1].
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Plays the clip from its start (again, if it was playing).
    void Play();
    // Plays a clip over whatever else plays, at this source's volume times `volumeScale`.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // Whether the source's own clip is playing (paused is not playing).
    bool IsPlaying() const;
    // Seconds into the source's own clip.
    float Time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyComponent() override;

    // Engine-internal.
    float EffectiveGain() const { return mute_ ? 0.0f : volume_; }
    unsigned FilterId() const;
    void FollowTransform();
    // Where a device source of this one (its own or a one-shot voice) goes, as the blend asks:
    // a device source that stays put is not told again each frame.
    struct Placement {
        bool relative = true;
        float rolloff = 0.0f;
        glm::vec3 position{0.0f};
        bool operator==(const Placement&) const = default;
    };
    Placement PlacementNow() const;
    static void Place(unsigned deviceSource, const Placement& placement);
    void RefreshFilter();
    void ReleaseDeviceSource();

private:
    unsigned DeviceSource();
    void ApplySettings();

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    bool playOnAwake_ = true;
    unsigned source_ = 0;
    Placement placed_;
    bool hasPlaced_ = false;
};

}  // namespace engine
