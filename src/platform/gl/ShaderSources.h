// GLSL sources of the renderer's programs, written once for GLSL 3.30 core and GLSL ES
// 3.00: GlShader puts the version line (gl_api::kShaderPrelude) before each.
#pragma once

namespace shader_source {

// Instanced meshes: placement, colour and parameters per instance (see GlMesh).
extern const char* const kMeshVertex;
// Sun (wrapped diffuse), sky/ground ambient, rim light and distance haze.
extern const char* const kLitFragment;
// Flat colour with haze, for emissive things (projectiles, glows).
extern const char* const kUnlitFragment;
// Soft dark disc under moving objects, laid on the ground.
extern const char* const kBlobShadowFragment;
// Camera-facing quads of particles: position, size, spin and colour per instance.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// A full-screen gradient from the horizon to the zenith, seen through the camera.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Interface quads: pictures, solid colour, distance-field text, radial fill and the
// darkening guidance mask with a rectangular or round hole, chosen per vertex.
extern const char* const kInterfaceVertex;
extern const char* const kInterfaceFragment;

}  // namespace shader_source
