#pragma once

namespace engine {

// Registers the UI's component types for scene and template files. Every widget takes "size"
// [w, h], "pivot" ("topLeft" ... "center" ... "bottomRight"), "color" [r, g, b, a], "alpha",
// "depth" and "clipRect" [x, y, w, h].
//
// "UIRoot": "manualHeight", "cameraDepth". The root's object layer is the UI's layer.
// "UIWidget": a plain coloured rectangle.
// "UISprite": "atlas" (path), "sprite" (name), "texture" (path), "uvRect" [x, y, w, h].
// "UIText": "text", "font" (name), "fontSize", "alignment" ("left" | "center" | "right"),
//   "lineSpacing", "scale".
// "UIButton": "pressedTint", "pressedSprite", "onClick": [{ "target" (object path), "component"
//   (type name, "" for any), "method", "argument" }].
// "UIToggle": the button's fields, "isOn", "checkmark" (object path).
// "UIScrollArea": "vertical", "viewSize" [w, h], "content" (object path), "contentLength",
//   "decelerationRate", "depth".
// "UISpriteAnimator": "frames" [names], "namePrefix", "framesPerSecond", "loop", "playOnStart",
//   "ignoreTimeScale".
// "UIPanel": "alpha". "UIAnchor": "side" (a pivot name), "offset" [x, y].
// "MaterialColor": lets tweens drive a MeshRenderer's colour.
// Also the demo scene's own behaviours ("DemoSpinner", "DemoClickCounter", "DemoPanelMotion",
// "DemoGuiWindow").
void RegisterUiComponents();

}  // namespace engine
