// The swarm of SwarmRun.h under Google Benchmark: milliseconds per frame; shots and
// kills are counted.
#include <benchmark/benchmark.h>

#include "SwarmRun.h"

namespace {

// Each iteration is a fresh swarm run for swarm::kFrames frames; the time reported is
// that of one frame.
void BM_Swarm(benchmark::State& state) {
    swarm::Result result;
    for (auto _ : state) {
        result = swarm::RunSwarm(static_cast<int>(state.range(0)), GATEHOLD_DATA_DIR);
        state.SetIterationTime(result.msPerFrame / 1000.0);
    }
    state.counters["shots"] = result.shots;
    state.counters["kills"] = result.kills;
}
BENCHMARK(BM_Swarm)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
