#include "world/SceneryMarkers.h"

#include "engine/log/Log.h"

void TriggerCollisions::OnTriggerEnter() { engine::Log::Info("HIT SOMETHING"); }
