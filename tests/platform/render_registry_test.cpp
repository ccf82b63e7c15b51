// The render registry: renderers and effects listed in creation order, leaving by the
// place they keep, however many go in one frame.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Lists names in registry order, so a comparison checks both who is present and in which sequence.
std::vector<std::string> NamesOf(const std::vector<MeshRenderer*>& renderers) {
    std::vector<std::string> names;
    for (const MeshRenderer* r : renderers) names.push_back(r->gameObject().name());
    return names;
}

TEST(RenderRegistry, RenderersLeaveByTheirPlaceAndTheRestKeepCreationOrder) {
    Engine engine;
    // Keeps its entries after their objects are gone, so that index i still means "r<i>". Each
    // index may be destroyed only once and not used afterwards.
    std::vector<GameObject*> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(&GameObject::Create("r" + std::to_string(i)));
        objects.back()->AddComponent<MeshRenderer>();
    }
    RenderRegistry& registry = RenderRegistry::Current();
    // Two from the middle of the list. Filling each gap with the last entry would give r0, r5, r2,
    // r3 and fail the order check.
    Destroy(objects[1]);
    Destroy(objects[4]);
    // Destroy only marks the object; the frame has to run before the renderer is off the list.
    engine.RunFrame(kFrame);
    EXPECT_EQ(NamesOf(registry.meshRenderers()), (std::vector<std::string>{"r0", "r2", "r3", "r5"}));

    // Most of the list at once, then a newcomer (possibly where a removed one lived).
    for (int i : {0, 2, 5}) Destroy(objects[i]);
    engine.RunFrame(kFrame);
    // No frame runs before the next check, so a new renderer must be listed as soon as it is
    // added.
    GameObject::Create("late").AddComponent<MeshRenderer>();
    EXPECT_EQ(NamesOf(registry.meshRenderers()), (std::vector<std::string>{"r3", "late"}));
    Destroy(objects[3]);
    engine.RunFrame(kFrame);
    EXPECT_EQ(NamesOf(registry.meshRenderers()), (std::vector<std::string>{"late"}));
}

TEST(RenderRegistry, EffectsMadeAndDestroyedEveryFrameAreListedOnceEach) {
    Engine engine;
    RenderRegistry& registry = RenderRegistry::Current();
    GameObject& steady = GameObject::Create("steady");
    steady.AddComponent<ParticleSystem>();
    for (int frame = 0; frame < 20; ++frame) {
        // Each spark is created and marked for destruction before the frame runs, so its effect
        // joins and leaves within one round while the kept ones pile up around it.
        for (int i = 0; i < 5; ++i) Destroy(&GameObject::Create("spark").AddComponent<ParticleSystem>().gameObject());
        GameObject::Create("kept").AddComponent<ParticleSystem>();
        engine.RunFrame(kFrame);
    }
    const auto& effects = registry.particleSystems();
    // One steady effect plus one kept from each of 20 frames; none of the 100 sparks may remain.
    ASSERT_EQ(effects.size(), 21u);
    EXPECT_EQ(effects.front(), steady.GetComponent<ParticleSystem>());
    for (size_t i = 1; i < effects.size(); ++i) EXPECT_EQ(effects[i]->gameObject().name(), "kept");
}

}  // namespace
