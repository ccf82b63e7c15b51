// LoadAllCfg over the shipped tables: every battle scene reloads all seven of them,
// so this is time the player waits at each battle start (target: 5 ms or less).
#include <benchmark/benchmark.h>

#include "config/DataCtrl.h"
#include "platform/Engine.h"

namespace {

void BM_LoadAllCfg(benchmark::State& state) {
    Engine engine(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
    DataCtrl data;
    for (auto _ : state) {
        data.LoadAllCfg();
        benchmark::DoNotOptimize(data.dicLevelDataData.size());
    }
    state.counters["levels"] = static_cast<double>(data.dicLevelDataData.size());
}
BENCHMARK(BM_LoadAllCfg)->Unit(benchmark::kMillisecond);

}  // namespace
