#pragma once

// Makes "GameTextValues" and "SendToFlashScript" known to scene files.
void RegisterUtilComponents();
