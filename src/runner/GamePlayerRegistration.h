#pragma once

// Makes the runner's controller known to scene files, with the fields a scene sets on it.
void RegisterGamePlayerComponents();
