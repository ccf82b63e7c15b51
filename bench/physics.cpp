// Physics costs the game cares about: a step with the reports of enemies crossing
// turret ranges, projectiles made and destroyed every frame, and aiming ray casts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kFieldRadius = 40.0f;
constexpr float kWalkSpeed = 10.0f;

// Counts what enters and leaves a turret's range.
struct RangeCounter : Component {
    long* entries = nullptr;
    long* exits = nullptr;
    void OnTriggerEnter(Collider&) override { ++*entries; }
    void OnTriggerExit(Collider&) override { ++*exits; }
};

// Fifteen ranges of radius 8 around the origin and `walkers` small spheres that walk
// along lines through the origin, wrapping around at the edge of the field.
class Battlefield {
public:
    explicit Battlefield(int walkers) : rng_(42) {
        engine_.log().SetEcho(false);
        for (int i = 0; i < 15; ++i) AddRange(glm::radians(24.0f * i));
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), along(-kFieldRadius, kFieldRadius);
        for (int i = 0; i < walkers; ++i) AddWalker(angle(rng_), along(rng_));
        engine_.RunFrame(kStep);
    }

    void Walk() {
        for (Walker& w : walkers_) {
            w.along -= kWalkSpeed * kStep;
            if (w.along < -kFieldRadius) w.along += 2.0f * kFieldRadius;
            w.transform->SetPosition(w.direction * w.along);
        }
    }

    Engine& engine() { return engine_; }
    PhysicsWorld& world() { return PhysicsWorld::Current(); }
    std::mt19937& rng() { return rng_; }
    long entries = 0, exits = 0;

private:
    struct Walker {
        Transform* transform;
        glm::vec3 direction;
        float along;
    };

    void AddRange(float angle) {
        GameObject& range = GameObject::Create("range");
        range.transform().SetPosition(glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * 12.0f);
        auto& sphere = range.AddComponent<SphereCollider>();
        sphere.SetRadius(8.0f);
        sphere.SetIsTrigger(true);
        auto& counter = range.AddComponent<RangeCounter>();
        counter.entries = &entries;
        counter.exits = &exits;
    }

    void AddWalker(float angle, float along) {
        GameObject& walker = GameObject::Create("enemy");
        walker.SetTag("Enemy");
        walker.AddComponent<SphereCollider>().SetRadius(0.5f);
        glm::vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
        walker.transform().SetPosition(direction * along);
        walkers_.push_back({&walker.transform(), direction, along});
    }

    Engine engine_;
    std::mt19937 rng_;
    std::vector<Walker> walkers_;
};

void ReportCounts(benchmark::State& state, const Battlefield& field) {
    double steps = static_cast<double>(state.iterations());
    state.counters["entries/step"] = static_cast<double>(field.entries) / steps;
    state.counters["exits/step"] = static_cast<double>(field.exits) / steps;
}

// One physics step with its reports; the walkers move between steps, as enemies do in Update.
void BM_StepWithReports(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)));
    for (int i = 0; i < 200; ++i) {  // walk a while so that ranges fill
        field.Walk();
        field.world().Step(kStep);
    }
    field.entries = field.exits = 0;
    for (auto _ : state) {
        state.PauseTiming();  // the walk is the game's Update, not physics
        field.Walk();
        state.ResumeTiming();
        field.world().Step(kStep);
    }
    ReportCounts(state, field);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StepWithReports)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond)->Complexity();

// Whole frames among 4,000 walkers, with or without 200 projectiles made before each
// frame and destroyed at its end (each is tested in that frame's step). With colliders=0
// the projectiles carry a plain component instead of a trigger sphere: that is the
// engine's share of making and destroying them. Their positions are drawn beforehand.
void BM_FrameWithProjectiles(benchmark::State& state) {
    const int projectiles = static_cast<int>(state.range(0));
    const bool colliders = state.range(1) != 0;
    Battlefield field(4000);
    std::uniform_real_distribution<float> coord(-kFieldRadius, kFieldRadius);
    std::vector<glm::vec3> spots(4096);
    for (glm::vec3& spot : spots) spot = {coord(field.rng()), 0.5f, coord(field.rng())};
    size_t next = 0;
    for (auto _ : state) {
        field.Walk();
        for (int i = 0; i < projectiles; ++i) {
            GameObject& shot = GameObject::Create("shot");
            shot.transform().SetPosition(spots[next++ & 4095]);
            if (colliders) {
                auto& blast = shot.AddComponent<SphereCollider>();
                blast.SetRadius(0.3f);
                blast.SetIsTrigger(true);
            } else {
                shot.AddComponent<RangeCounter>();
            }
            Destroy(&shot);
        }
        field.engine().RunFrame(kStep);
    }
    ReportCounts(state, field);
}
BENCHMARK(BM_FrameWithProjectiles)
    ->ArgNames({"projectiles", "colliders"})
    ->Args({0, 1})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMicrosecond);

// Aiming: a ray from above the field to a point of the ground, against the ground layer
// (range 0) or against every layer (range 1: the walk through the grid's columns).
void BM_Raycast(benchmark::State& state) {
    Battlefield field(4000);
    LayerMask::SetLayerName(8, "Character");
    GameObject& ground = GameObject::Create("ground");
    ground.SetLayer(8);
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({400.0f, 1.0f, 400.0f});
    field.engine().RunFrame(kStep);
    std::uniform_real_distribution<float> coord(-kFieldRadius, kFieldRadius);
    std::vector<Ray> rays;
    glm::vec3 eye(0.0f, 30.0f, -45.0f);
    for (int i = 0; i < 256; ++i) rays.emplace_back(eye, glm::vec3(coord(field.rng()), 0.0f, coord(field.rng())) - eye);
    const int mask = state.range(0) ? Physics::kAllLayers : LayerMask::GetMask({"Character"});
    size_t next = 0, hits = 0;
    for (auto _ : state) {
        auto hit = Physics::Raycast(rays[next++ & 255], Physics::kInfinity, mask);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)->ArgName("allLayers")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
