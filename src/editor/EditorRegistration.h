#pragma once

// The level editor's components, by the names the scene "Editor" uses.
void RegisterEditorComponents();
