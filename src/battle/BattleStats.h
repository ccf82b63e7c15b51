// Counts of the run that outlive scene changes, for the headless report: enemies
// released by the spawner and enemies killed. Kept by the engine (made on first use),
// so each engine, and therefore each run or test, starts from zero.
#pragma once
#include "platform/Engine.h"
#include "platform/EngineSystem.h"

class BattleStats : public EngineSystem {
public:
    int enemiesSpawned = 0;
    int enemiesKilled = 0;

    // The counts of the current engine.
    static BattleStats& Current() { return Engine::Current().System<BattleStats>(); }
};
