#pragma once

#include <string>

namespace engine::detail {

// The surface program: vertex colours times material colour times texture, lambert lighting by
// the one directional light plus ambient, linear fog, an optional world-space clip rectangle, and
// an alpha cut-off: texels whose alpha is below the material's "_Cutoff" are not drawn (a fill
// whose picture holds its sweep in its alpha).
struct SurfaceProgram {
    unsigned id = 0;
    int model, viewProjection, normalMatrix, uvTransform;
    int texture, color, lit, lightDir, lightColor, ambient;
    int fog, fogColor, fogRange, cameraPos, clip, clipRect, cutoff;
};

// The sky: a full-screen triangle shaded by view direction.
struct SkyProgram {
    unsigned id = 0;
    int rayBasis, top, horizon, bottom;
};

// Compiles both programs; false, with the compiler's log in `error`, when they do not build.
bool BuildPrograms(SurfaceProgram& surface, SkyProgram& sky, std::string& error);

}  // namespace engine::detail
