#pragma once

// Makes the in-run HUD known to scene and template files.
void RegisterHudComponents();
