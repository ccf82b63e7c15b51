// Frames of a fight's damage numbers alone: a camera, the interface canvas and N hits a
// frame on enemies spread over the field, each hit showing a number that rises for half
// a second, so about 30 x N numbers are alive at once (1,200 at 40 hits a frame). The
// measured frame covers the hits, every number's update and placement over its point,
// and the numbers' removal. BM_MergedNumbers hits the same N enemies every frame with
// the numbers merged per enemy, so N numbers at most are alive. The Panning case moves
// the camera every frame, so that every number is placed again every frame.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "enemies/DamageNumber.h"
#include "enemies/DamageNumberLayer.h"
#include "enemies/TextController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the count of live numbers to settle before the measured frames.
constexpr int kWarmUpFrames = 60;

TemplateRef NumberTemplate() {
    return TemplateRef::Make("DamageNumber", [](GameObject& root) {
        RectTransform::Of(root).SetSizeDelta({120.0f, 40.0f});
        auto& label = root.AddComponent<Text>();
        label.fontSize = 26;
        label.raycastTarget = false;
        root.AddComponent<TextController>().speed = 60.0f;
    });
}

struct Field {
    DamageNumber number;
    std::vector<GameObject*> enemies;
    GameObject* camera = nullptr;
};

Field BuildField(int enemies) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({0.0f, 30.0f, -25.0f});
    camera.transform().LookAt(glm::vec3(0.0f));
    GameObject& canvas = GameObject::Create("Canvasui");
    canvas.AddComponent<Canvas>();
    BuildDamageNumberLayer(canvas);
    Field field{{NumberTemplate(), {0.0f, 30.0f, 0.0f}, &canvas}, {}, &camera};
    for (int n = 0; n < enemies; ++n) {
        GameObject& enemy = GameObject::Create("Enemy");
        enemy.transform().SetPosition({Random::Range(-18.0f, 18.0f), 0.0f, Random::Range(-20.0f, 20.0f)});
        field.enemies.push_back(&enemy);
    }
    return field;
}

// A pan sways the camera a little to the side and back.
void Frame(Engine& engine, const Field& field, bool panning) {
    for (GameObject* enemy : field.enemies) field.number.ShowHit(*enemy, 30.0f, false);
    if (panning) {
        const float sway = 0.05f * ((Time::frameCount() / 60) % 2 == 0 ? 1.0f : -1.0f);
        field.camera->transform().Translate(glm::vec3(sway, 0.0f, 0.0f), Space::World);
    }
    engine.RunFrame(kFrame);
}

void RunNumbers(benchmark::State& state, DamageNumberMode mode, bool panning = false) {
    Engine engine(EngineSettings{.seed = 5, .dataDir = GATEHOLD_DATA_DIR});
    engine.log().SetEcho(false);
    engine.SetScreenSize(1280, 720);
    engine.store().settings().SetInt(game_settings::kDamageNumbers, static_cast<int>(mode));
    const Field field = BuildField(static_cast<int>(state.range(0)));
    for (int n = 0; n < kWarmUpFrames; ++n) Frame(engine, field, panning);
    for (auto _ : state) Frame(engine, field, panning);
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}

void BM_EveryHitNumbers(benchmark::State& state) { RunNumbers(state, DamageNumberMode::EveryHit); }
void BM_EveryHitNumbersPanning(benchmark::State& state) { RunNumbers(state, DamageNumberMode::EveryHit, true); }
void BM_MergedNumbers(benchmark::State& state) { RunNumbers(state, DamageNumberMode::Merged); }

BENCHMARK(BM_EveryHitNumbers)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EveryHitNumbersPanning)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergedNumbers)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
