#pragma once

// Registers the runner's input, camera and model-registry component types for scene files:
// "InputManager": "useSwipeMethod1", "MinXSwipeDelta", "MinYSwipeDelta".
// "csSmoothFollow": "target", "TargetDistance", "height", "rotationDamping", "distanceDamping",
//   "MaxDistance".
// "ZIZCharaceBikeManager" (no fields: its paths are built in).
// "AnimationSpeed" on an animated object and one "AnimationSpeedController" in the scene (no
//   fields).
void RegisterRunnerComponents();
