#pragma once

// Registers the gear controllers of the character models and the boost helicopter for scene
// and template files.
void RegisterPlayerPowerupsComponents();
