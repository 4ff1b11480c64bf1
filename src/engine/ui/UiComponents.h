#pragma once

namespace engine {

// Registers the UI's component types for scene and template files. Every widget takes "size"
// [w, h], "pivot" ("topLeft" ... "center" ... "bottomRight"), "color" [r, g, b, a], "alpha",
// "depth", "clipRect" [x, y, w, h] and "fullScreen".
//
// "UIRoot": "manualHeight", "layoutSize" [w, h], "cameraDepth". The root's object layer is the
//   UI's layer.
// "UIWidget": a plain coloured rectangle.
// "UISprite": "atlas" (path), "sprite" (name), "texture" (path), "uvRect" [x, y, w, h],
//   "spriteType" ("auto" | "simple" | "sliced" | "tiled" | "filled"), "fillMethod" ("horizontal" |
//   "vertical" | "radial"), "fillAmount", "fillInvert", "clipRegion" [x, y, w, h] in shares of
//   the sprite, "cutoff".
// "UIText": "text", "font" (name), "fontSize", "alignment" ("left" | "center" | "right"),
//   "lineSpacing", "scale".
// "UIButton": "pressedTint", "pressedSprite", "onClick": [{ "target" (object path), "component"
//   (type name, "" for any), "method", "argument" }].
// "UIToggle": the button's fields, "isOn", "checkmark" (object path).
// "UIScrollArea": "vertical", "viewSize" [w, h], "content" (object path), "contentLength",
//   "measureContent", "wheelStep", "decelerationRate", "depth".
// "UISpriteAnimator": "clips" [{ "name", "frames" [names], "namePrefix", "framesPerSecond",
//   "loop" }], "defaultClip", "playOnStart", "ignoreTimeScale"; messages Play (a clip's name, or
//   none for the default), Pause, Resume, Stop.
// "UITweenPosition", "UITweenScale", "UITweenRotation" ([x, y, z] each), "UITweenAlpha" (a
//   number each), "UITweenColor" ([r, g, b, a] each): "from", "to", "duration", "delay",
//   "method" ("linear" | "easeIn" | "easeOut" | "easeInOut" | "bounceIn" | "bounceOut"), "style"
//   ("once" | "loop" | "pingPong"), "ignoreTimeScale", "enabled"; messages Play, PlayReverse,
//   Replay, Toggle.
// "UIPanel": "alpha", "depth". "UIAnchor": "side" (a pivot name), "offset" [x, y].
// "MaterialColor": lets tweens drive a MeshRenderer's colour.
// Also the demo scene's own behaviours ("DemoSpinner", "DemoClickCounter", "DemoFillCycle",
// "DemoGuiWindow").
void RegisterUiComponents();

}  // namespace engine
