/*
 * Holds the GLSL sources of the scene and interface programs as plain strings. They carry no
 * #version line, which has to be put in front because the layout qualifiers need one. The lit,
 * unlit and blob programs share one vertex shader, so their fragment inputs must match its outputs
 * by name and type. Attribute locations are a contract with the code that sets up the vertex
 * arrays: in the scene shaders 0 to 2 describe the vertex and 3 to 8 the instance.
 */
#include "platform/gl/ShaderSources.h"

namespace shader_source {

// A mat4 attribute takes up four locations, here 3 to 6, which is why the colour follows at 7. The
// world position is handed on as well, since haze, grain and rim light are worked out from it per
// pixel.
const char* const kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(aModel) * aNormal);
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    gl_Position = uViewProjection * world;
}
)";

// Shared by the lit and unlit programs: haze that fades far things into the horizon.
#define GATEHOLD_HAZE                                                            \
    "uniform vec3 uCameraPosition;\n"                                            \
    "uniform vec3 uHazeColor;\n"                                                 \
    "uniform vec2 uHazeRange;\n"                                                 \
    "vec3 Haze(vec3 color) {\n"                                                  \
    "    float d = distance(vWorld, uCameraPosition);\n"                         \
    "    float t = clamp((d - uHazeRange.x) / (uHazeRange.y - uHazeRange.x), 0.0, 1.0);\n" \
    "    return mix(color, uHazeColor, t * t * 0.85);\n"                         \
    "}\n"

// The inputs must come before the haze macro, whose function reads vWorld. Diffuse light reaches
// past the edge of the lit side: a surface at right angles to the sun still gets 0.35 / 1.35,
// about 0.26, and it ends at a dot product of -0.35. Grain changes the colour by at most 8 percent
// either way. The rim has a base strength of 0.25 even when vParams.y is 0. At vParams.x = 1 light
// and rim drop out, and haze is applied last, so glowing things fade with distance too.
const char* const kLitFragment = "in vec3 vWorld;\nin vec3 vNormal;\nin vec2 vUv;\nin vec4 vColor;\nin vec4 vParams;\n"
    "out vec4 fragColor;\n"
    "uniform vec3 uLightDirection;\nuniform vec3 uLightColor;\n"
    "uniform vec3 uSkyAmbient;\nuniform vec3 uGroundAmbient;\n"
    GATEHOLD_HAZE
    R"(// A hash without sin(): far cheaper on software renderers.
float Hash(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
void main() {
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    // A faint mottling of surfaces that face up keeps wide ground from looking flat.
    float grain = (Noise(vWorld.xz * 0.35) * 0.6 + Noise(vWorld.xz * 1.9) * 0.4 - 0.5) * 0.16 * smoothstep(0.7, 0.95, n.y);
    vec3 base = vColor.rgb * (1.0 + grain);
    vec3 toLight = -uLightDirection;
    // Wrapped diffuse keeps the shadow side readable, as a toy-like look wants.
    float diffuse = clamp((dot(n, toLight) + 0.35) / 1.35, 0.0, 1.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * (0.25 + vParams.y);
    vec3 lit = base * (ambient + uLightColor * diffuse) + rim * vec3(1.0, 0.97, 0.9);
    vec3 color = mix(lit, base, clamp(vParams.x, 0.0, 1.0));
    fragColor = vec4(Haze(color), vColor.a);
}
)";

// Declares all the outputs of the mesh vertex shader but uses just two: the colour, and the world
// position through the haze. Haze grows with the square of the distance share, so halfway through
// the range it mixes in 0.25 * 0.85, about 21 percent, and it stops at 85.
const char* const kUnlitFragment = "in vec3 vWorld;\nin vec3 vNormal;\nin vec2 vUv;\nin vec4 vColor;\nin vec4 vParams;\n"
    "out vec4 fragColor;\n"
    GATEHOLD_HAZE
    R"(void main() {
    fragColor = vec4(Haze(vColor.rgb), vColor.a);
}
)";

// r is 0 in the middle of the quad, 1 at the middle of its sides and about 1.41 in the corners.
// The shade is full up to 0.35, half at 0.675 and gone from 1 on, so the square outline never
// shows. The instance's alpha brings in the fading with height.
const char* const kBlobShadowFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
out vec4 fragColor;
void main() {
    float r = length(vUv - vec2(0.5)) * 2.0;
    float shade = 1.0 - smoothstep(0.35, 1.0, r);
    fragColor = vec4(0.0, 0.0, 0.0, shade * vColor.a);
}
)";

// Takes just the translation from the model matrix; size and turn come from aParams, the turn in
// radians and counter-clockwise. With size 2 and no spin, the corner (0.5, 0.5) ends up one unit
// right and one unit up of the centre as the camera sees it.
const char* const kParticleVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
out float vSoftness;
void main() {
    float size = aParams.x;
    float spin = aParams.y;
    vec2 corner = mat2(cos(spin), sin(spin), -sin(spin), cos(spin)) * aPosition.xy * size;
    vec3 centre = aModel[3].xyz;
    vec3 world = centre + uCameraRight * corner.x + uCameraUp * corner.y;
    vUv = aUv;
    vColor = aColor;
    vSoftness = aParams.z;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Softness sets how wide the rim fades: at 1 the fade starts from the centre, at 0.2 it runs from
// r = 0.8 to 1. The minimum of 0.05 keeps the two edges of smoothstep apart, as its result is
// undefined when they are equal. The whitening of the core scales with softness too, up to 35
// percent, so hard particles keep their plain colour.
const char* const kParticleFragment = R"(in vec2 vUv;
in vec4 vColor;
in float vSoftness;
out vec4 fragColor;
void main() {
    float r = length(vUv - vec2(0.5)) * 2.0;
    float edge = 1.0 - smoothstep(1.0 - max(vSoftness, 0.05), 1.0, r);
    if (edge <= 0.0) discard;
    // A brighter core makes sparks and flames glow.
    vec3 color = mix(vColor.rgb, vec3(1.0), (1.0 - smoothstep(0.0, 0.5, r)) * 0.35 * vSoftness);
    fragColor = vec4(color, vColor.a * edge);
}
)";

// Doubling the unit quad's corners from 0.5 to 1 covers the whole screen, so no camera matrix is
// needed here.
const char* const kSkyVertex = R"(layout(location = 0) in vec3 aPosition;
out vec2 vNdc;
void main() {
    vNdc = aPosition.xy * 2.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);  // on the far plane: drawn where nothing else is
}
)";

// Takes the pixel back to a point on the far plane; after the division by w, subtracting the
// camera position gives the view ray. Both branches yield uHorizon at dir.y = 0, so no seam
// appears there. The zenith colour is reached at 0.55, about 33 degrees up, and the colour below
// at 0.3, about 17 degrees down.
const char* const kSkyFragment = R"(in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    vec3 sky = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, dir.y));
    fragColor = vec4(dir.y >= 0.0 ? sky : mix(uHorizon, uBelow, smoothstep(0.0, 0.3, -dir.y)), 1.0);
}
)";

// vData and vExtra are flat because they hold a look number and its settings, which must not be
// blended across a triangle; the vertices of one shape should therefore carry equal values. vLocal
// is interpolated and is measured against them: for a round hole of radius 50, a pixel 53 from its
// centre is 3 outside, halfway along the 6 unit edge, and gets half the alpha. For a radial fill,
// a start of 0.25, an amount of 0.25 and clockwise cover the quarter from the top to the right.
const char* const kInterfaceVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aData;
layout(location = 5) in vec4 aExtra;
uniform mat4 uTransform;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vData;
flat out vec4 vExtra;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vColor = aColor;
    vData = aData;
    vExtra = aExtra;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// vData.x picks the look: 0 picture or colour, 1 text, 2 radial fill, 3 rectangular
// mask hole, 4 round mask hole. The other components are the look's values.
const char* const kInterfaceFragment = R"(in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vData;
flat in vec4 vExtra;
uniform sampler2D uPicture;
uniform sampler2D uGlyphs;
out vec4 fragColor;
const float TAU = 6.28318530718;

vec4 Text() {
    // Distance field: 0.5 on the outline; vData.z is the outline's width in field
    // units and vExtra its colour.
    float d = texture(uGlyphs, vUv).r;
    float w = max(fwidth(d) * 0.75, 0.001);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float outlineEdge = 0.5 - vData.z;
    float outline = vData.z > 0.0 ? smoothstep(outlineEdge - w, outlineEdge + w, d) * vExtra.a : 0.0;
    vec3 rgb = mix(vExtra.rgb, vColor.rgb, fill);
    float a = max(fill, outline) * vColor.a;
    return vec4(rgb, a);
}

// Radial fill around the rectangle's centre: vData.y amount, vData.z start angle
// (turns, counter-clockwise from the right), vData.w 1 for clockwise.
vec4 Radial() {
    vec2 p = vLocal - vec2(0.5);
    float turns = atan(p.y, p.x) / TAU;
    float along = fract((vData.w > 0.5 ? vData.z - turns : turns - vData.z));
    if (along > vData.y) discard;
    return texture(uPicture, vUv) * vColor;
}

// Everything but the hole darkens; a soft edge of a few units keeps it friendly.
vec4 Mask(float outside) {
    float a = smoothstep(0.0, 6.0, outside);
    return vec4(vColor.rgb, vColor.a * a);
}

void main() {
    int look = int(vData.x + 0.5);
    if (look == 1) fragColor = Text();
    else if (look == 2) fragColor = Radial();
    else if (look == 3) {
        // A rounded rectangle, the way a highlighted button's edge is rounded.
        vec2 halfSize = vec2(vData.w, vExtra.x);
        float r = min(12.0, min(halfSize.x, halfSize.y));
        vec2 q = abs(vLocal - vData.yz) - halfSize + vec2(r);
        fragColor = Mask(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r);
    } else if (look == 4) fragColor = Mask(distance(vLocal, vData.yz) - vData.w);
    else fragColor = texture(uPicture, vUv) * vColor;
    if (fragColor.a <= 0.0) discard;
}
)";

}  // namespace shader_source
