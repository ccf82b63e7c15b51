/*
 * Draws a SceneFrame in a fixed order of passes: opaque meshes, sky, shadows, blended meshes,
 * particles. The opaque pass lays down the depth values that the later passes are tested against,
 * and the see-through ones blend over the result without writing depth. Passes lean on state left
 * by earlier ones, such as the depth test and the lit program's uniforms, so moving one means
 * checking what it inherits. Meshes and batches are matched by the same slot number.
 */
#include "platform/gl/SceneRenderer.h"

#include "platform/gl/GlApi.h"
#include "platform/gl/GlState.h"
#include "platform/gl/ShaderSources.h"

namespace {

using namespace shader_source;

// Curved shapes get fewer segments when coarse, a sphere 10 by 6 instead of 18 by 10. Plane and
// box have the same mesh at both levels.
std::unique_ptr<GlMesh> MeshFor(PrimitiveType shape, Detail detail) {
    bool coarse = detail == Detail::Coarse;
    switch (shape) {
        case PrimitiveType::Sphere: return std::make_unique<GlMesh>(coarse ? BuildSphere(10, 6) : BuildSphere());
        case PrimitiveType::Capsule: return std::make_unique<GlMesh>(coarse ? BuildCapsule(8, 2) : BuildCapsule());
        case PrimitiveType::Cylinder: return std::make_unique<GlMesh>(coarse ? BuildCylinder(8) : BuildCylinder());
        case PrimitiveType::Cone: return std::make_unique<GlMesh>(coarse ? BuildCone(8) : BuildCone());
        case PrimitiveType::Plane: return std::make_unique<GlMesh>(BuildPlane());
        default: return std::make_unique<GlMesh>(BuildBox());
    }
}

glm::vec3 Rgb(glm::vec4 c) { return glm::vec3(c); }

// The sky is made from the camera's background colour: deeper above, paler at the horizon.
glm::vec3 Horizon(const SceneFrame& frame) { return glm::mix(Rgb(frame.view.background), glm::vec3(1.0f), 0.45f); }

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_("lit", kMeshVertex, kLitFragment),
      unlit_("unlit", kMeshVertex, kUnlitFragment),
      blob_("blob shadow", kMeshVertex, kBlobShadowFragment),
      particle_("particle", kParticleVertex, kParticleFragment),
      sky_("sky", kSkyVertex, kSkyFragment),
      quad_(BuildQuad()) {
    // Fills the whole array, because DrawBatches dereferences each slot without testing for null.
    for (int s = 0; s < kShapeCount; ++s)
        for (Detail d : {Detail::Fine, Detail::Coarse}) meshes_[MeshSlot(s, d)] = MeshFor(static_cast<PrimitiveType>(s), d);
}

int SceneRenderer::Draw(const SceneFrame& frame) {
    if (!frame.hasCamera) return 0;
    glm::mat4 viewProjection = frame.view.projection * frame.view.view;
    int calls = DrawOpaque(frame, viewProjection);
    calls += DrawSky(frame, viewProjection);
    gl_state::StraightAlphaBlending();
    // See-through surfaces are still hidden by opaque ones, but must not block each other through
    // the depth buffer.
    glDepthMask(GL_FALSE);
    calls += DrawShadows(frame, viewProjection);
    // The shadow pass switched culling off; without this the inner back faces of blended meshes
    // would show through as well.
    glEnable(GL_CULL_FACE);
    // The lit program still holds the camera, haze and light values from DrawOpaque, as uniforms
    // stay with their program.
    calls += DrawBatches(frame, MeshPass::Blended, lit_);
    calls += DrawParticles(frame, viewProjection);
    glDepthMask(GL_TRUE);
    return calls;
}

int SceneRenderer::DrawOpaque(const SceneFrame& frame, const glm::mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, exactly the cleared value, so a strict GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The world is left-handed, so outward faces turn clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    SetCommon(lit_, frame, viewProjection);
    int calls = DrawBatches(frame, MeshPass::Lit, lit_);
    SetCommon(unlit_, frame, viewProjection);
    return calls + DrawBatches(frame, MeshPass::Unlit, unlit_);
}

// Laid on the ground, pulled towards the camera a little so they never flicker into it.
int SceneRenderer::DrawShadows(const SceneFrame& frame, const glm::mat4& viewProjection) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    blob_.Use();
    blob_.Set("uViewProjection", viewProjection);
    int calls = quad_.DrawInstances(frame.shadows);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return calls;
}

int SceneRenderer::DrawParticles(const SceneFrame& frame, const glm::mat4& viewProjection) {
    glDisable(GL_CULL_FACE);
    particle_.Use();
    particle_.Set("uViewProjection", viewProjection);
    // The first two columns of the inverted view matrix are the camera's right and up axes in
    // world space, along which the shader spreads each billboard.
    glm::mat4 cameraToWorld = glm::inverse(frame.view.view);
    particle_.Set("uCameraRight", glm::vec3(cameraToWorld[0]));
    particle_.Set("uCameraUp", glm::vec3(cameraToWorld[1]));
    return quad_.DrawInstances(frame.particles);
}

// After the opaque meshes, so that only the pixels they left empty pay for the sky.
int SceneRenderer::DrawSky(const SceneFrame& frame, const glm::mat4& viewProjection) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    // Lets the fragment shader turn a screen position back into a direction in the world.
    sky_.Set("uInverseViewProjection", glm::inverse(viewProjection));
    sky_.Set("uCameraPosition", frame.view.cameraPosition);
    sky_.Set("uZenith", Rgb(frame.view.background) * 0.85f);
    sky_.Set("uHorizon", Horizon(frame));
    // Below the horizon, beyond the ground's edge: distant land lost in haze.
    sky_.Set("uBelow", glm::mix(Horizon(frame), Rgb(frame.view.background), 0.55f));
    // One default instance is enough to trigger the draw: the sky's vertex shader reads nothing
    // but the position.
    int calls = quad_.DrawInstances({MeshInstance{}});
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    return calls;
}

void SceneRenderer::SetCommon(GlShader& shader, const SceneFrame& frame, const glm::mat4& viewProjection) const {
    shader.Use();
    shader.Set("uViewProjection", viewProjection);
    shader.Set("uCameraPosition", frame.view.cameraPosition);
    shader.Set("uHazeColor", Horizon(frame));
    // With a far plane of 1000, haze sets in at 300 and is at its strongest by 950, before meshes
    // are cut off at the far plane.
    shader.Set("uHazeRange", glm::vec2(frame.view.farPlane * 0.3f, frame.view.farPlane * 0.95f));
    shader.Set("uLightDirection", daylight_.direction);
    shader.Set("uLightColor", daylight_.color);
    shader.Set("uSkyAmbient", daylight_.skyAmbient);
    shader.Set("uGroundAmbient", daylight_.groundAmbient);
}

int SceneRenderer::DrawBatches(const SceneFrame& frame, MeshPass pass, GlShader& shader) {
    shader.Use();
    int calls = 0;
    const auto& batches = frame.batches[static_cast<int>(pass)];
    // Slots follow MeshSlot, fine shapes first and then the coarse ones, the numbering the
    // collector used to fill the batches.
    for (int slot = 0; slot < kMeshSlots; ++slot) calls += meshes_[slot]->DrawInstances(batches[slot]);
    return calls;
}
