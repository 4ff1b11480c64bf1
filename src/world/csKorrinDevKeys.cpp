#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "world/csKorrin.h"

void csKorrin::KeepScreenAwake() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep); }

void csKorrin::ReadEditorKey() {}

void csKorrin::ReadTestSpeedKeys() {}
