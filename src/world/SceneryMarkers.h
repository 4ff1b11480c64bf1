#pragma once

#include "engine/core/Component.h"

// Markers that scenes and tile templates carry; they hold no data and do nothing by themselves.
class CameraAttachment : public engine::Component {};
class TrackManager : public engine::Component {};

// A debug aid: notes in the log when something begins to touch a trigger collider of its
// object (or it touches a trigger).
class TriggerCollisions : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
