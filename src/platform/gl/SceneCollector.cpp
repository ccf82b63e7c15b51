/*
 * Sorts the active mesh renderers and particle systems of the registry into a SceneFrame, once per
 * call to Collect. The view and the ground height are settled first, because levels of detail and
 * shadows are worked out from them. Each renderer then goes into a batch and, if it belongs to
 * something that has moved, widens that thing's shadow blob. Blobs live for one call, while
 * tracked_ carries the travel history from frame to frame until a periodic sweep drops what is no
 * longer seen.
 */
#include "platform/gl/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/gl/ParticleField.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

namespace {

// How far something must have gone, against its own size, to count as moving: a
// walking enemy or a flying shell does, a turning turret barrel does not.
constexpr float kTravelPerSize = 1.5f;
constexpr float kMinTravel = 0.3f;
constexpr float kShadowOpacity = 0.42f;
constexpr float kShadowReachPerSize = 0.7f;
constexpr float kShadowFadeHeight = 8.0f;
constexpr long kForgetEveryFrames = 120;

// The shader name is looked at before the alpha, and a missing material counts as Lit. The limit
// just under 1 leaves room for rounding: alpha 0.9995 is still opaque.
MeshPass PassOf(const Material* material) {
    if (!material) return MeshPass::Lit;
    if (material->shader() == "Unlit") return MeshPass::Unlit;
    return material->color().w < 0.999f ? MeshPass::Blended : MeshPass::Lit;
}

// PrimitiveType::Mesh equals kShapeCount, so used as an index it would land on the first coarse
// slot; the box stands in for it.
int ShapeIndex(PrimitiveType shape) {
    return shape == PrimitiveType::Mesh ? static_cast<int>(PrimitiveType::Box) : static_cast<int>(shape);
}

// Mirrored objects have negative scales, hence the absolute values. Height is left out on purpose
// of the result: a tall thin post counts as small.
float HorizontalSize(const Transform& t) {
    glm::vec3 s = glm::abs(t.lossyScale());
    return std::max(s.x, s.z);
}

}  // namespace

// Clearing keeps the vectors' capacity, so later frames can reuse the memory. The view and ground
// height stay as they were and mean something only while hasCamera is true.
void SceneFrame::Clear() {
    hasCamera = false;
    for (auto& pass : batches)
        for (auto& batch : pass) batch.clear();
    shadows.clear();
    particles.clear();
}

int SceneFrame::instanceCount() const {
    int n = 0;
    for (const auto& pass : batches)
        for (const auto& batch : pass) n += static_cast<int>(batch.size());
    return n;
}

int SceneFrame::batchCount() const {
    int n = 0;
    for (const auto& pass : batches)
        for (const auto& batch : pass) n += batch.empty() ? 0 : 1;
    return n;
}

// Planes and thin boxes compete by area. A plane scaled 2 by 3 counts 2 * 3 * 100 = 600, as its
// mesh is 10x10; a box of 20x1x20 passes the thinness test (1 < 5), counts 400 and has its top
// half a unit above its centre. On a tie the first one met wins, and with no candidate the height
// is 0.
float GroundHeight(const RenderRegistry& registry) {
    float best = 0.0f, height = 0.0f;
    for (const MeshRenderer* r : registry.meshRenderers()) {
        if (!r->isActiveAndEnabled()) continue;
        const Transform& t = r->gameObject().transform();
        glm::vec3 s = glm::abs(t.lossyScale());
        float footprint = 0.0f, top = 0.0f;
        if (r->shape() == PrimitiveType::Plane) {
            footprint = s.x * s.z * 100.0f;
            top = t.position().y;
        } else if (r->shape() == PrimitiveType::Box && s.y < 0.25f * std::min(s.x, s.z)) {
            footprint = s.x * s.z;
            top = t.position().y + s.y * 0.5f;
        }
        if (footprint > best) best = footprint, height = top;
    }
    return height;
}

void SceneCollector::Collect(const RenderRegistry& registry, int screenHeight, SceneFrame& frame) {
    frame.Clear();
    blobs_.clear();
    blobIndex_.clear();
    ++frame_;
    Camera* camera = Camera::main();
    // Without a camera the frame stays empty and the sweep is skipped too, so the travel history
    // survives.
    if (!camera) return;
    frame.hasCamera = true;
    // The last value turns size over distance into pixels. With a perspective scale of 1.732 and
    // 1080 rows it is 1.732 * 1080 * 0.5, about 935.
    frame.view = SceneView{camera->viewMatrix(), camera->projectionMatrix(), camera->gameObject().transform().position(),
                           camera->backgroundColor(), camera->farClipPlane(),
                           camera->projectionMatrix()[1][1] * static_cast<float>(screenHeight) * 0.5f};
    frame.groundHeight = GroundHeight(registry);
    for (const MeshRenderer* r : registry.meshRenderers())
        if (r->isActiveAndEnabled()) AddRenderer(*r, frame);
    for (const ParticleSystem* effect : registry.particleSystems())
        if (effect->isActiveAndEnabled()) AppendParticles(*effect, frame.particles);
    AddShadows(frame);
    if (frame_ % kForgetEveryFrames == 0) ForgetUnseen();
}

void SceneCollector::AddRenderer(const MeshRenderer& renderer, SceneFrame& frame) {
    const GameObject& object = renderer.gameObject();
    const Transform& t = object.transform();
    const Material* material = renderer.sharedMaterial().get();
    MeshInstance instance;
    instance.model = t.localToWorldMatrix();
    instance.color = material ? material->color() : glm::vec4(1.0f);
    if (material) instance.params = {material->GetFloat("_Emission"), material->GetFloat("_Rim"), 0.0f, 0.0f};
    float size = HorizontalSize(t);
    // The lower limit prevents a division by zero for an object at the camera's own position.
    float distance = std::max(glm::distance(t.position(), frame.view.cameraPosition), 0.01f);
    // At 600 pixels per unit, a thing of size 1 at distance 20 covers 30 pixels and is drawn
    // coarse; one of size 2 covers 60 and stays fine.
    float pixels = std::max(size, std::abs(t.lossyScale().y)) * frame.view.pixelsPerUnit / distance;
    Detail detail = pixels < kCoarseBelowPixels ? Detail::Coarse : Detail::Fine;
    frame.batches[static_cast<int>(PassOf(material))][MeshSlot(ShapeIndex(renderer.shape()), detail)].push_back(instance);
    // A see-through part (a glow, a flash) casts no shadow.
    if (PassOf(material) == MeshPass::Blended) return;
    if (const GameObject* root = MovingRoot(object, size)) {
        // Parts with the same root share one blob. The map holds an index, not a pointer, because
        // blobs_ may move its elements as it grows.
        auto [entry, added] = blobIndex_.try_emplace(root, blobs_.size());
        if (added) blobs_.emplace_back();
        Blob& blob = blobs_[entry->second];
        blob.centre = root->transform().position();
        glm::vec2 offset(t.position().x - blob.centre.x, t.position().z - blob.centre.z);
        // A weapon swung out does not spread the shadow beyond the size the thing is drawn at.
        const float reach = kShadowReachPerSize * std::max(HorizontalSize(root->transform()), kMinTravel);
        // The radius grows to take in the farthest part, up to the cap: a part 0.8 away with size
        // 0.4 asks for 1.0, but a root of size 1 allows 0.7.
        blob.radius = std::min(std::max(blob.radius, glm::length(offset) + size * 0.5f), reach);
    }
}

bool SceneCollector::Travelled(const GameObject& object, float size) {
    glm::vec3 position = object.transform().position();
    Tracked& tracked = tracked_[object.slot().index];
    // Slots are reused, so a different generation means another object now lives here and its
    // history starts afresh.
    if (tracked.generation != object.slot().generation) tracked = Tracked{object.slot().generation, position, false, 0};
    tracked.seenFrame = frame_;
    // Once set, the flag stays set, so a thing that stops keeps its shadow. Size 1 needs a move of
    // more than 1.5; size 0.1 would need 0.15 and is held to 0.3.
    if (!tracked.travelled && glm::distance(position, tracked.firstPosition) > std::max(kMinTravel, size * kTravelPerSize))
        tracked.travelled = true;
    return tracked.travelled;
}

// The highest ancestor that travels with the object: the enemy, not its arm.
const GameObject* SceneCollector::MovingRoot(const GameObject& object, float size) {
    if (!Travelled(object, size)) return nullptr;
    const GameObject* root = &object;
    // Parents are tested with size 0, which leaves just the minimum travel of 0.3. The climb ends
    // at the first parent that has not moved, so a still container does not merge its children
    // into one shadow.
    for (const Transform* parent = root->transform().parent(); parent && Travelled(parent->gameObject(), 0.0f);
         parent = parent->parent())
        root = &parent->gameObject();
    return root;
}

void SceneCollector::AddShadows(SceneFrame& frame) {
    for (const Blob& blob : blobs_) {
        float height = blob.centre.y - frame.groundHeight;
        if (height < -0.5f) continue;
        float fade = std::clamp(1.0f - height / kShadowFadeHeight, 0.0f, 1.0f);
        if (fade <= 0.0f) continue;
        // The shadow widens and pales with height. At 2 units up, a radius of 0.5 gives 0.5 * 2.4
        // * 1.1 = 1.32 across, and the opacity is 0.42 * 0.75 = 0.315.
        float diameter = blob.radius * 2.4f * (1.0f + 0.05f * std::max(height, 0.0f));
        glm::mat4 model = glm::translate(glm::mat4(1.0f), {blob.centre.x, frame.groundHeight + 0.02f, blob.centre.z});
        // The quad is built upright in XY; a quarter turn about X lays it on the ground.
        model = glm::rotate(model, glm::half_pi<float>(), glm::vec3(1, 0, 0));
        model = glm::scale(model, glm::vec3(diameter));
        frame.shadows.push_back(MeshInstance{model, glm::vec4(0, 0, 0, kShadowOpacity * fade), glm::vec4(0.0f)});
    }
}

// Must run after the renderers of the same frame were added, since they stamp seenFrame. An object
// that is disabled during a sweep starts over from its new position when it returns.
void SceneCollector::ForgetUnseen() {
    std::erase_if(tracked_, [this](const auto& entry) { return entry.second.seenFrame < frame_; });
}
