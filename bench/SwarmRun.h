// A swarm against the turrets: the castle "My" at the origin, N enemies of the basic
// class coming from the four sides, and a ring of 15 cannons shooting at them, run for
// 1,200 frames of 1/60 s with physics, hooks, routines and the store commit, without
// rendering. The Benchmark program and the timing program (native and WebAssembly) both
// run it through RunSwarm, so their figures are of the same work.
#pragma once
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStats.h"
#include "battle/My.h"
#include "config/DataCtrl.h"
#include "enemies/Enemy.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/templates/TurretTuning.h"
#include "turrets/Bullets.h"
#include "turrets/Turret.h"

namespace swarm {


constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 1200;
constexpr int kTurrets = 15;
constexpr float kRingRadius = 6.0f;
constexpr float kTurretSpacingDegrees = 24.0f;
// The field's sides: the gates stand at z = -20 and +20, x = +18 and -18.
constexpr float kSideZ = 20.0f;
constexpr float kSideX = 18.0f;

// The cannons' own level row: 10 damage, an attack every 0.5 s, range 8, one enemy a volley.
constexpr const char* kTowerTable =
    "Turret level,Level shown,Damage per hit,Fire rate,Range radius,Enemies per volley,Upgrade price,Description\n"
    "Index,LV,Attack,AttackSpeed,AttackRange,Extra,Gold,Describe\n"
    "1,1,10,200,8,1,0,Swarm cannon\n";

// Walks, stands and strikes; the death clip lasts no time, so a killed enemy goes at once.
inline std::shared_ptr<const AnimatorController> EnemyAnimation() {
    return AnimatorController::Make(
        {{"Walk", 1.0f, true}, {"Idle", 1.0f, true}, {"Attack1", 1.0f, false}, {"Die", 0.0f, false}}, "Idle");
}

// The layout the enemy family relies on: child 0 the health bar, children 1 to 3 the
// looks; a capsule body as the game's enemies have.
inline TemplateRef EnemyTemplate() {
    auto animation = EnemyAnimation();
    return TemplateRef::Make("SwarmEnemy", [animation](GameObject& root) {
        root.SetTag("Enemy");
        root.AddComponent<Animator>().SetController(animation);
        auto& body = root.AddComponent<CapsuleCollider>();
        body.SetRadius(0.5f);
        body.SetHeight(2.2f);
        body.SetCenter({0.0f, 1.1f, 0.0f});
        for (const char* part : {"HealthBar", "Normal", "Marked", "Slowed"}) GameObject::Create(part, &root);
        auto& enemy = root.AddComponent<Enemy>();
        enemy.hp = 100.0f;
        enemy.speed = 2.0f;
        enemy.TargetDistance = 3.0f;
        enemy.attackRateTime = 1.0f;
    });
}

inline TemplateRef ShellTemplate() {
    return TemplateRef::Make("SwarmShell", [](GameObject& root) { root.AddComponent<Bullets>().speed = 10.0f; });
}

// A cannon with the game's column-shaped range volume and a fire point above it.
inline TemplateRef TurretTemplate(const TemplateRef& shell) {
    return TemplateRef::Make("SwarmCannon", [shell](GameObject& root) {
        auto& range = root.AddComponent<CapsuleCollider>();
        range.SetIsTrigger(true);
        range.SetHeight(turret_tuning::kRangeColumnHeight);
        GameObject& fire = GameObject::Create("FirePosition", &root);
        fire.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
        auto& turret = root.AddComponent<Turret>();
        turret.bulletPrefab = shell;
        turret.firePosition = &fire;
    });
}

inline void UseSwarmTable(Engine& engine) {
    engine.resources().SetText("Cfg/Tower", kTowerTable);
    DataCtrl& data = DataCtrl::Instance();
    data.dicTowerCsvData = {};
    data.LoadTowerData();
}

// The castle first, then the interface canvas that enemies look up when they start.
inline void BuildCastle() {
    GameObject& castle = GameObject::Create("My");
    castle.SetTag("My");
    auto& walls = castle.AddComponent<BoxCollider>();
    walls.SetSize({7.0f, 8.0f, 7.0f});
    walls.SetCenter({0.0f, 4.0f, 0.0f});
    castle.AddComponent<My>();
    GameObject::Create("Canvasui");
}

// Turret i stands at 24 degrees x i on the ring, named as the bootstrap names its turrets.
inline void BuildTurrets() {
    const TemplateRef cannon = TurretTemplate(ShellTemplate());
    for (int i = 0; i < kTurrets; ++i) {
        const float angle = glm::radians(kTurretSpacingDegrees * static_cast<float>(i));
        const glm::vec3 place{kRingRadius * std::cos(angle), 0.0f, kRingRadius * std::sin(angle)};
        GameObject& turret = Instantiate(cannon, place, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        const std::string id = std::to_string(i + 1);
        turret.SetName("T1" + id);
        turret.BroadcastMessage("SetName", id);
    }
}

// A quarter of the enemies on each side, spread along it, under one holder as the
// spawner keeps them.
inline void BuildEnemies(int count) {
    const TemplateRef enemy = EnemyTemplate();
    GameObject& holder = GameObject::Create("Enemies");
    const glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
    for (int n = 0; n < count / 4; ++n) {
        Instantiate(enemy, {Random::Range(-kSideX, kSideX), 0.0f, -kSideZ}, facing, &holder);
        Instantiate(enemy, {Random::Range(-kSideX, kSideX), 0.0f, kSideZ}, facing, &holder);
        Instantiate(enemy, {kSideX, 0.0f, Random::Range(-kSideZ, kSideZ)}, facing, &holder);
        Instantiate(enemy, {-kSideX, 0.0f, Random::Range(-kSideZ, kSideZ)}, facing, &holder);
    }
}

struct Result {
    double msPerFrame = 0.0;  // the frames only: building the scene is not timed
    double shots = 0.0;
    double kills = 0.0;
};

// A fresh swarm of `enemies` enemies, run for kFrames frames.
inline Result RunSwarm(int enemies, const std::string& dataDir) {
    Engine engine(EngineSettings{.seed = 5, .dataDir = dataDir});
    engine.log().SetEcho(false);
    UseSwarmTable(engine);
    PlayerPrefs::SetInt("MyHP", 1000000000);
    BuildCastle();
    BuildTurrets();
    BuildEnemies(enemies);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) engine.RunFrame(kFrame);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const BattleStats& stats = BattleStats::Current();
    return {elapsed.count() / kFrames, static_cast<double>(stats.shots), static_cast<double>(stats.enemiesKilled)};
}

}  // namespace swarm
