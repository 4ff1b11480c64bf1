/*
 * Writes one log line per trigger entry, whatever the other collider is.
 */
#include "world/SceneryMarkers.h"

#include "engine/log/Log.h"

void TriggerCollisions::OnTriggerEnter(engine::Collider& /*other*/) { engine::Log::Info("HIT SOMETHING"); }
