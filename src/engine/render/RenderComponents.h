#pragma once

namespace engine {

// Registers "Camera", "MeshRenderer" and "Light" for scene and template files.
//
// "Camera": "fieldOfView", "near", "far", "orthographic", "orthographicSize", "depth",
//   "clearFlags" ("sky" | "color" | "depth" | "none"), "backgroundColor" [r,g,b,a],
//   "viewport" [x,y,w,h], "cullingMask" (number) or "layers" (list of layer numbers), "fog"
//   (false: the scene's fog leaves what it draws alone).
// "MeshRenderer": "mesh" ("box" | "plane" | "quad" | "cylinder" | "sphere" | "capsule"), "size"
//   [x,y,z] (a plane uses x and z, a quad x and y), "radius", "height",
//   "segments", "color" [r,g,b,a], "texture" (resource path), "transparent", "unlit",
//   "renderQueue", "doubleSided", "sortingOrder", "enabled".
// "Light": "color", "intensity", "enabled".
void RegisterRenderComponents();

}  // namespace engine
