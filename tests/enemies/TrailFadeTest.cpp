// Trails left behind by fireballs fade out instead of piling up in the scene.
#include <gtest/gtest.h>

#include "enemies/TrailFade.h"
#include "platform/Engine.h"
#include "platform/render/ParticleSystem.h"

// Carries a trail under a live parent for three seconds and expects it to stay, then detaches it,
// destroys the parent and expects emission to stop and the trail to go.
TEST(TrailFade, ADetachedTrailStopsAndGoesOnceItsParticlesFade) {
    Engine engine;
    GameObject& ball = GameObject::Create("Fireball");
    GameObject& trail = GameObject::Create("Trail", &ball);
    auto& smoke = trail.AddComponent<ParticleSystem>();
    smoke.main().startLifetime = 1.0f;
    trail.AddComponent<TrailFade>();
    ObjectRef trailRef(&trail);
    for (int i = 0; i < 30; ++i) engine.RunFrame(0.1f);
    EXPECT_TRUE(trailRef) << "a trail still carried by its projectile stays";

    trail.transform().SetParent(nullptr, true);
    Destroy(&ball);
    engine.RunFrame(0.1f);
    EXPECT_FALSE(smoke.isEmitting());
    // With the frame before, 1.3 s: just over the one-second particle lifetime.
    for (int i = 0; i < 12; ++i) engine.RunFrame(0.1f);
    EXPECT_FALSE(trailRef);
}
