#pragma once

// Makes "LoadGame" and "LoadWebGame" known to scene files.
void RegisterLoaderComponents();
