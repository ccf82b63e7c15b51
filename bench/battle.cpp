// One frame of the battle scene "Game" with N live enemies of every kind, walking up
// and attacking the castle, without rendering: physics, the update pass, animation,
// routines, destruction of spent projectiles and the store commit.
#include <benchmark/benchmark.h>

#include "battle/EnemyManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/GameContent.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the first enemies to reach the castle and start attacking.
constexpr int kWarmUpFrames = 180;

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
    for (int n = 0; n < kWarmUpFrames; ++n) engine.RunFrame(kFrame);
    for (auto _ : state) engine.RunFrame(kFrame);
    state.counters["enemies"] = static_cast<double>(spawner.transform().childCount());
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_BattleFrame)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
