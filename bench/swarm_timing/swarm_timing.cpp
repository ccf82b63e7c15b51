// Times the swarm of SwarmRun.h without Google Benchmark, so that the same program runs
// natively and as WebAssembly under Node:
//   swarm_timing DATA_DIR ROUNDS N...
// prints one JSON line per run: {"enemies": N, "ms_per_frame": t, "shots": s, "kills": k}.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../SwarmRun.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR ROUNDS N...\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1];
    const int rounds = std::atoi(argv[2]);
    for (int round = 0; round < rounds; ++round) {
        for (int arg = 3; arg < argc; ++arg) {
            const int enemies = std::atoi(argv[arg]);
            const swarm::Result result = swarm::RunSwarm(enemies, dataDir);
            std::printf("{\"enemies\": %d, \"ms_per_frame\": %.4f, \"shots\": %.0f, \"kills\": %.0f}\n", enemies,
                        result.msPerFrame, result.shots, result.kills);
            std::fflush(stdout);
        }
    }
    return 0;
}
