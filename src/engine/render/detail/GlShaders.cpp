/*
 * Holds the GLSL for the surface and sky programs, builds both and looks up their uniforms.
 * BuildPrograms links each pair of sources through Link, which compiles the two stages with
 * Compile; a failure at any step comes back as id 0 with the driver's log in the error string. A
 * GL context must be current throughout.
 */
#include "engine/render/detail/GlShaders.h"

#include <epoxy/gl.h>

namespace engine::detail {

namespace {

// Written to the common ground of GLSL 3.30 and GLSL ES 3.00, so only the version line differs.
constexpr const char* kVersion = "#version 330 core\n";

// The attribute locations match those GpuCache::DescribeLayout enables, so the two change
// together. uUvTransform holds a scale in xy and an offset in zw: a u of 0.5 with scale 2 and
// offset 0.25 becomes 1.25.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// uClipRect is a minimum corner in xy and a size in zw. The cut-off tests the texture's alpha
// alone, before vertex and material colour are multiplied in. uLightDir points the way the light
// travels and must have unit length, as only the normal is normalized here. Fog reaches lit
// surfaces only: with a range of 10 to 30, a distance of 15 gives f = 0.25. The floor on span
// keeps equal range ends from dividing by zero.
constexpr const char* kSurfaceFragment = R"(
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform int uFog;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPos;
uniform int uClip;
uniform vec4 uClipRect;
uniform float uCutoff;
out vec4 fragColor;
void main() {
    if (uClip != 0 && (vWorld.x < uClipRect.x || vWorld.y < uClipRect.y ||
                       vWorld.x > uClipRect.x + uClipRect.z || vWorld.y > uClipRect.y + uClipRect.w)) {
        discard;
    }
    vec4 texel = texture(uTexture, vUv);
    if (texel.a < uCutoff) discard;
    vec4 c = texel * vColor * uColor;
    if (uLit != 0) {
        float ndl = max(dot(normalize(vNormal), -uLightDir), 0.0);
        c.rgb *= uAmbient.rgb + uLightColor.rgb * ndl;
        if (uFog != 0) {
            float span = max(uFogRange.y - uFogRange.x, 0.0001);
            float f = clamp((distance(vWorld, uCameraPos) - uFogRange.x) / span, 0.0, 1.0);
            c.rgb = mix(c.rgb, uFogColor.rgb, f);
        }
    }
    fragColor = c;
}
)";

// Needs no vertex attributes: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that
// covers the whole screen. z = w = 1 puts it on the far plane.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The square root makes the colour change fastest near the horizon: up = 0.25 is already halfway
// to uTop.
constexpr const char* kSkyFragment = R"(
precision mediump float;
in vec2 vNdc;
uniform mat3 uRayBasis;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(uRayBasis * vec3(vNdc, 1.0));
    float up = dir.y;
    fragColor = up >= 0.0 ? mix(uHorizon, uTop, sqrt(up)) : mix(uHorizon, uBottom, sqrt(-up));
}
)";

unsigned Compile(GLenum type, const char* body, std::string& error) {
    const GLuint shader = glCreateShader(type);
    const char* sources[2] = {kVersion, body};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment, std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Shaders still attached are only flagged for deletion here; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

bool BuildPrograms(SurfaceProgram& s, SkyProgram& sky, std::string& error) {
    s.id = Link(kSurfaceVertex, kSurfaceFragment, error);
    if (!s.id) return false;
    sky.id = Link(kSkyVertex, kSkyFragment, error);
    if (!sky.id) return false;
    // The names must match the GLSL declarations exactly. An unknown or unused uniform gives -1,
    // which glUniform calls silently ignore. Locations are filled in only after both links
    // succeed, so they must not be read after a false return.
    const auto at = [](unsigned program, const char* name) { return glGetUniformLocation(program, name); };
    s.model = at(s.id, "uModel");
    s.viewProjection = at(s.id, "uViewProjection");
    s.normalMatrix = at(s.id, "uNormalMatrix");
    s.uvTransform = at(s.id, "uUvTransform");
    s.texture = at(s.id, "uTexture");
    s.color = at(s.id, "uColor");
    s.lit = at(s.id, "uLit");
    s.lightDir = at(s.id, "uLightDir");
    s.lightColor = at(s.id, "uLightColor");
    s.ambient = at(s.id, "uAmbient");
    s.fog = at(s.id, "uFog");
    s.fogColor = at(s.id, "uFogColor");
    s.fogRange = at(s.id, "uFogRange");
    s.cameraPos = at(s.id, "uCameraPos");
    s.clip = at(s.id, "uClip");
    s.clipRect = at(s.id, "uClipRect");
    s.cutoff = at(s.id, "uCutoff");
    sky.rayBasis = at(sky.id, "uRayBasis");
    sky.top = at(sky.id, "uTop");
    sky.horizon = at(sky.id, "uHorizon");
    sky.bottom = at(sky.id, "uBottom");
    return true;
}

}  // namespace engine::detail
