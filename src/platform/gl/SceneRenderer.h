// Draws a collected scene frame with OpenGL: the sky gradient, the lit and unlit
// mesh batches (one instanced call each), blob shadows, blended meshes and particles.
// The sun and the ambient light are the game's fixed daylight.
#pragma once
#include <array>
#include <memory>

#include "platform/gl/GlMesh.h"
#include "platform/gl/GlShader.h"
#include "platform/gl/SceneCollector.h"

struct Daylight {
    glm::vec3 direction = glm::normalize(glm::vec3(0.45f, -1.0f, 0.6f));  // the sun shines along this
    // Lit from straight above, a colour comes out about 1.1 times as bright as given.
    glm::vec3 color{0.86f, 0.81f, 0.72f};
    glm::vec3 skyAmbient{0.38f, 0.42f, 0.50f};
    glm::vec3 groundAmbient{0.24f, 0.22f, 0.20f};
};

class SceneRenderer {
public:
    SceneRenderer();
    // Returns the number of draw calls made.
    int Draw(const SceneFrame& frame);

private:
    int DrawOpaque(const SceneFrame& frame, const glm::mat4& viewProjection);
    int DrawSky(const SceneFrame& frame, const glm::mat4& viewProjection);
    int DrawShadows(const SceneFrame& frame, const glm::mat4& viewProjection);
    int DrawParticles(const SceneFrame& frame, const glm::mat4& viewProjection);
    int DrawBatches(const SceneFrame& frame, MeshPass pass, GlShader& shader);
    void SetCommon(GlShader& shader, const SceneFrame& frame, const glm::mat4& viewProjection) const;

    GlShader lit_, unlit_, blob_, particle_, sky_;
    std::array<std::unique_ptr<GlMesh>, kMeshSlots> meshes_;
    GlMesh quad_;
    Daylight daylight_;
};
