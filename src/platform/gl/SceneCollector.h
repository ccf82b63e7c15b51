// Gathers what the renderer draws of the 3D scene in one frame, without OpenGL: the
// main camera, the mesh renderers grouped into instance batches (one per shape and
// drawing pass, so the number of draw calls does not grow with the number of enemies),
// blob shadows under things that move, and the particles of the playing effects.
//
// Material shaders the renderer knows: "Standard" (lit, the default), "Unlit" (flat
// colour, for glowing things); a colour with alpha below 1 is drawn blended.
// Material floats: "_Emission" 0..1 mixes lit towards flat colour, "_Rim" adds a rim light.
#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/GlMesh.h"
#include "platform/render/MeshRenderer.h"

class Camera;
class GameObject;
class RenderRegistry;

enum class MeshPass { Lit, Unlit, Blended, Count };

// The shapes the renderer has meshes for; named meshes are drawn as boxes.
constexpr int kShapeCount = static_cast<int>(PrimitiveType::Mesh);
// Each shape comes in two levels of detail: far and small things take the coarse one.
enum class Detail { Fine, Coarse, Count };
constexpr int kMeshSlots = kShapeCount * static_cast<int>(Detail::Count);
constexpr int MeshSlot(int shape, Detail detail) { return shape + kShapeCount * static_cast<int>(detail); }
// Below this height on screen, in pixels, a shape is drawn coarse.
constexpr float kCoarseBelowPixels = 36.0f;

struct SceneView {
    glm::mat4 view{1.0f}, projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec4 background{0.19f, 0.30f, 0.47f, 1.0f};
    float farPlane = 1000.0f;
    float pixelsPerUnit = 600.0f;  // screen height in pixels of one unit one unit away
};

struct SceneFrame {
    bool hasCamera = false;
    SceneView view;
    std::array<std::array<std::vector<MeshInstance>, kMeshSlots>, static_cast<int>(MeshPass::Count)> batches;
    std::vector<MeshInstance> shadows;    // flat quads on the ground
    std::vector<MeshInstance> particles;  // billboards
    float groundHeight = 0.0f;

    void Clear();
    int instanceCount() const;
    int batchCount() const;  // non-empty mesh batches
};

class SceneCollector {
public:
    // `screenHeight` in pixels decides the levels of detail.
    void Collect(const RenderRegistry& registry, int screenHeight, SceneFrame& frame);

private:
    struct Tracked {
        uint32_t generation = 0;
        glm::vec3 firstPosition{0.0f};
        bool travelled = false;  // has left its first place by more than its own size
        long seenFrame = 0;
    };
    struct Blob {
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
    };
    void AddRenderer(const MeshRenderer& renderer, SceneFrame& frame);
    bool Travelled(const GameObject& object, float size);
    const GameObject* MovingRoot(const GameObject& object, float size);
    void AddShadows(SceneFrame& frame);
    void ForgetUnseen();

    std::unordered_map<uint32_t, Tracked> tracked_;  // by object slot index
    // Blobs in the order their objects were first met (the registry's creation order):
    // overlapping shadows blend in a fixed order, so the picture does not depend on
    // where the objects happen to lie in memory.
    std::vector<Blob> blobs_;
    std::unordered_map<const GameObject*, size_t> blobIndex_;
    long frame_ = 0;
};

// The height of the ground: the top of the flat thing with the widest footprint.
float GroundHeight(const RenderRegistry& registry);
