/*
 * Keeps a fixed set of OpenAL sources and lends them out for one-shot sounds. Play gets a voice
 * from Pick, gives it an owner, clip and serial, and has Configure copy the owner's settings; Step
 * later frees finished voices and moves the others. A voice is busy exactly while its clip is set.
 * Voices hold a bare pointer to their owner, so StopFor must run before an AudioSource goes away.
 */
#include "engine/audio/VoicePool.h"

#include <AL/al.h>
#include <AL/efx.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void VoicePool::Create() {
    Destroy();
    for (auto& v : voices_) {
        alGetError();
        alGenSources(1, &v.source);
        // The device may offer fewer sources than kVoices. Stopping at the first failure keeps the
        // usable voices in the first created_ slots, the range the other loops walk: if the 21st
        // request fails, created_ is 20.
        if (alGetError() != AL_NO_ERROR) {
            v.source = 0;
            break;
        }
        ++created_;
    }
}

void VoicePool::Destroy() {
    for (auto& v : voices_) {
        if (v.source != 0) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
        }
        v = Voice{};
    }
    created_ = 0;
}

// Returns a free voice if there is one, else frees and returns the one with the lowest serial: of
// busy voices 7, 4 and 9 it takes 4. Null comes back only when no voice could be created.
VoicePool::Voice* VoicePool::Pick() {
    Voice* oldest = nullptr;
    for (int i = 0; i < created_; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (!v.clip) return &v;
        if (!oldest || v.serial < oldest->serial) oldest = &v;
    }
    if (oldest) Free(*oldest);
    return oldest;
}

bool VoicePool::Play(AudioSource& owner, AudioClipPtr clip, float volumeScale) {
    if (!clip) return false;
    const unsigned buffer = clip->Buffer();
    // Checked before Pick, so a clip without a buffer cannot cost a running sound its voice.
    if (buffer == 0) return false;
    Voice* v = Pick();
    if (!v) return false;
    v->owner = &owner;
    v->clip = std::move(clip);
    v->volumeScale = volumeScale;
    v->serial = nextSerial_++;
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    // Set whatever the owner's loop setting is: a looping voice would never reach the stopped
    // state that Step waits for.
    alSourcei(v->source, AL_LOOPING, AL_FALSE);
    Configure(*v);
    alSourcePlay(v->source);
    return true;
}

void VoicePool::Configure(Voice& v) {
    AudioSource& owner = *v.owner;
    // An owner at 0.5 with a scale of 0.5 plays at 0.25; a muted owner gives 0 at any scale.
    alSourcef(v.source, AL_GAIN, owner.EffectiveGain() * v.volumeScale);
    alSourcef(v.source, AL_PITCH, owner.Pitch());
    if (AudioDevice::HasEfx()) alSourcei(v.source, AL_DIRECT_FILTER, static_cast<ALint>(owner.FilterId()));
    v.placed = owner.PlacementNow();
    AudioSource::Place(v.source, v.placed);
}

void VoicePool::Free(Voice& v) {
    alSourceStop(v.source);
    // The buffer is detached before the clip is let go, since OpenAL will not delete a buffer
    // still attached to a source.
    alSourcei(v.source, AL_BUFFER, 0);
    v.owner = nullptr;
    v.clip.reset();
}

void VoicePool::Step() {
    for (int i = 0; i < created_; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (!v.clip) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // A paused voice is in neither state, so it keeps its clip and can be resumed.
        if (state == AL_STOPPED || state == AL_INITIAL) {
            Free(v);
        } else {
            // Only the pool places its voices, so one whose source stayed put is left as it is.
            const AudioSource::Placement now = v.owner->PlacementNow();
            if (!(now == v.placed)) {
                AudioSource::Place(v.source, now);
                v.placed = now;
            }
        }
    }
}

void VoicePool::StopFor(const AudioSource& owner) {
    for (int i = 0; i < created_; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (v.clip && v.owner == &owner) Free(v);
    }
}

void VoicePool::PauseFor(const AudioSource& owner, bool pause) {
    for (int i = 0; i < created_; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (!v.clip || v.owner != &owner) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (pause && state == AL_PLAYING) alSourcePause(v.source);
        if (!pause && state == AL_PAUSED) alSourcePlay(v.source);
    }
}

void VoicePool::RefreshFor(AudioSource& owner) {
    for (int i = 0; i < created_; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (v.clip && v.owner == &owner) Configure(v);
    }
}

int VoicePool::Active() const {
    int n = 0;
    for (int i = 0; i < created_; ++i) n += voices_[static_cast<std::size_t>(i)].clip ? 1 : 0;
    return n;
}

}  // namespace engine
