// One frame of the battle scene "Game" with N live enemies of every kind attacking the
// castle, without rendering: physics, the update pass, animation, routines, destruction
// of spent projectiles and the store commit.
//
// The measured phase is the same for every N: the crowd is first left to walk up until
// every enemy stands at the castle (the warm-up, not timed; its frames are reported as
// `warmup`), then exactly kMeasuredFrames frames are timed, one an iteration. So each
// figure is a frame of the standing battle (blows, skills, shots, hit flashes), never a
// mix of walking and standing frames that depends on how many iterations were run.
#include <benchmark/benchmark.h>

#include "battle/EnemyManager.h"
#include "enemies/EnemyBase.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/GameContent.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Far more than the slowest kind needs to cross the field.
constexpr int kMostWarmUpFrames = 60 * 60;
constexpr int kMeasuredFrames = 600;

void SeedStore() {
    PlayerPrefs::SetInt("Init", 2);
    PlayerPrefs::SetInt("greenhand", 1);
    // The castle must outlast the whole run.
    PlayerPrefs::SetInt("MyHP", 1000000000);
}

// Groups of four (one per side), cycling through all 21 kinds.
void Populate(EnemyManager& spawner, int enemies) {
    for (int group = 0; group < enemies / 4; ++group) spawner.CreateEmemyType(group % EnemyManager::kEnemyKinds);
}

bool AnyEnemyWalking(const EnemyManager& spawner) {
    const Transform& holder = spawner.transform();
    for (int i = 0; i < holder.childCount(); ++i) {
        const EnemyBase* enemy = holder.GetChild(i).gameObject().GetComponent<EnemyBase>();
        if (enemy && enemy->move) return true;
    }
    return false;
}

// Runs frames until the whole crowd stands at the castle; returns how many it took.
int WarmUp(Engine& engine, const EnemyManager& spawner) {
    int frames = 0;
    do {
        engine.RunFrame(kFrame);
        ++frames;
    } while (frames < kMostWarmUpFrames && AnyEnemyWalking(spawner));
    return frames;
}

// The timed frames, apart so that a profiler can be told to count only them.
[[gnu::noinline]] void RunMeasuredFrames(benchmark::State& state, Engine& engine) {
    for (auto _ : state) engine.RunFrame(kFrame);
}

void BM_BattleFrame(benchmark::State& state) {
    Engine engine(EngineSettings{.seed = 5, .dataDir = GATEHOLD_DATA_DIR});
    engine.log().SetEcho(false);
    RegisterGameContent(engine);
    SeedStore();
    engine.LoadSceneNow("Game");
    engine.RunFrame(kFrame);
    EnemyManager& spawner = *EnemyManager::_Instance.get();
    // No further waves: the field keeps exactly the enemies put there.
    spawner.useLaser = true;
    Populate(spawner, static_cast<int>(state.range(0)));
    state.counters["warmup"] = WarmUp(engine, spawner);
    RunMeasuredFrames(state, engine);
    state.counters["enemies"] = static_cast<double>(spawner.transform().childCount());
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_BattleFrame)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
