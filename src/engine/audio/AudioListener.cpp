/*
 * Keeps the enabled listeners in the order they were enabled and copies the last one's position
 * and orientation to OpenAL. AudioDevice::Step calls ApplyActive each frame while a device is
 * open.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include <AL/al.h>

#include "engine/audio/AlSpace.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Never destroyed, so a listener that goes away with the program's statics can still leave it.
std::vector<AudioListener*>& EnabledListeners() {
    static auto* listeners = new std::vector<AudioListener*>;
    return *listeners;
}

void Forget(AudioListener* listener) { std::erase(EnabledListeners(), listener); }
}  // namespace

// Covers a listener destroyed while still enabled, which would otherwise leave a dangling pointer
// in the list.
AudioListener::~AudioListener() { Forget(this); }

void AudioListener::OnEnable() {
    // Removing it first prevents a double entry and moves a listener that is enabled again to the
    // end.
    Forget(this);
    EnabledListeners().push_back(this);
}

void AudioListener::OnDisable() { Forget(this); }

// With A enabled and then B, B is active; disabling B hands the role back to A.
AudioListener* AudioListener::Active() { return EnabledListeners().empty() ? nullptr : EnabledListeners().back(); }

void AudioListener::ApplyActive() {
    AudioListener* listener = Active();
    // With no listener, OpenAL keeps the last position it was given.
    if (!listener || !listener->transform()) return;
    const Transform* t = listener->transform();
    const glm::vec3 p = al_space::FromWorld(t->Position());
    const glm::vec3 at = al_space::FromWorld(t->Forward());
    const glm::vec3 up = al_space::FromWorld(t->Up());
    const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace engine
