// Physics costs the game cares about: a step with the reports of enemies crossing
// turret ranges, projectiles made and destroyed every frame, and aiming ray casts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// Projectiles at spots drawn beforehand, made before a frame and destroyed at its end
// (each is tested in that frame's step). Without colliders they carry a plain component
// instead of a trigger sphere: that is the engine's share of making and destroying them.
class Volley {
public:
    explicit Volley(std::mt19937& rng) : spots_(4096) {
        std::uniform_real_distribution<float> coord(-kFieldRadius, kFieldRadius);
        for (glm::vec3& spot : spots_) spot = {coord(rng), 0.5f, coord(rng)};
    }
    void Fire(int count, bool colliders) {
        for (int i = 0; i < count; ++i) {
            GameObject& shot = GameObject::Create("shot");
            shot.transform().SetPosition(spots_[next_++ & 4095]);
            if (colliders) {
                auto& blast = shot.AddComponent<SphereCollider>();
                blast.SetRadius(0.3f);
                blast.SetIsTrigger(true);
            } else {
                shot.AddComponent<RangeCounter>();
            }
            Destroy(&shot);
        }
    }

private:
    std::vector<glm::vec3> spots_;
    size_t next_ = 0;
};

// Whole frames among 4,000 walkers, with or without 200 projectiles in every frame.
void BM_FrameWithProjectiles(benchmark::State& state) {
    Battlefield field(4000);
    Volley volley(field.rng());
    for (auto _ : state) {
        field.Walk();
        volley.Fire(static_cast<int>(state.range(0)), state.range(1) != 0);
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

// What 200 trigger-sphere projectiles add to a frame among 4,000 walkers, measured
// directly: each iteration times two plain frames and then a frame with projectiles plus
// the plain frame after it (which forgets their pairs), back to back, and reports the
// difference. The shared machine's swings then hit both sides alike.
void BM_ProjectilesAddedToAFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Battlefield field(4000);
    Volley volley(field.rng());
    auto frames = [&](int projectiles) {
        Clock::time_point start = Clock::now();
        for (int frame = 0; frame < 2; ++frame) {
            field.Walk();
            volley.Fire(frame == 0 ? projectiles : 0, true);
            field.engine().RunFrame(kStep);
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        double plain = frames(0);
        double withProjectiles = frames(static_cast<int>(state.range(0)));
        state.SetIterationTime(std::max(0.0, withProjectiles - plain));
    }
}
BENCHMARK(BM_ProjectilesAddedToAFrame)->ArgName("projectiles")->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
