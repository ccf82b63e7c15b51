// A small battle for the turret and projectile tests: the real engine stepped with a
// fixed frame time, a battle bootstrap (for the damage multiplier and the debug
// switch) with statistics tables of the test's own, the message panel, the sound
// player, turrets built from minimal templates, and stand-in enemies that record the
// damage and slows they receive.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/GameManager.h"
#include "config/DataCtrl.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "sound/Audioman.h"
#include "sound/SoundTemplates.h"
#include "turrets/Bullets.h"
#include "turrets/Test3.h"
#include "ui/UIManager.h"

namespace turret_test {

// Frame time of the tests: a power of two, so timers add up exactly.
inline constexpr float kDt = 1.0f / 64.0f;

// One level row of a test table; Extra2 is written only for the tables that have it.
struct TestRow {
    float attack = 10.0f;
    float attackSpeed = 100.0f;
    float range = 5.0f;
    float extra = 1.0f;
    float extra2 = 0.0f;
    int gold = 100;
};

// The resource name of each kind's table, and whether it has the Extra2 column.
inline const char* TableName(int kind) {
    static const char* names[] = {"Tower", "Turret", "TurretSpeed", "TurretDown", "ThunderBolt", "Bounce"};
    return names[kind - 1];
}
inline bool HasExtra2(int kind) { return kind == 3 || kind == 5 || kind == 6; }

inline std::string TableText(int kind, const std::vector<TestRow>& rows) {
    const bool wide = HasExtra2(kind);
    std::string csv = wide ? "level,shown,attack,speed,range,extra,extra2,gold,text\n"
                             "Index,LV,Attack,AttackSpeed,AttackRange,Extra,Extra2,Gold,Describe\n"
                           : "level,shown,attack,speed,range,extra,gold,text\n"
                             "Index,LV,Attack,AttackSpeed,AttackRange,Extra,Gold,Describe\n";
    for (size_t n = 0; n < rows.size(); ++n) {
        const TestRow& r = rows[n];
        char line[200];
        if (wide)
            std::snprintf(line, sizeof line, "%zu,%zu,%g,%g,%g,%g,%g,%d,kind %d\n", n + 1, n + 1, r.attack,
                          r.attackSpeed, r.range, r.extra, r.extra2, r.gold, kind);
        else
            std::snprintf(line, sizeof line, "%zu,%zu,%g,%g,%g,%g,%d,kind %d\n", n + 1, n + 1, r.attack, r.attackSpeed,
                          r.range, r.extra, r.gold, kind);
        csv += line;
    }
    return csv;
}

// Three rows per kind; every kind's prices and values differ from the others'.
inline std::vector<TestRow> DefaultRows(int kind) {
    switch (kind) {
        case 1:
            return {{25, 100, 5, 1, 0, 100}, {30, 100, 6, 2, 0, 150}, {35, 50, 7, 3, 0, 200}};
        case 2:
            return {{20, 100, 5, 2.0f, 0, 110}, {22, 100, 5, 3.0f, 0, 160}, {24, 100, 5, 4.0f, 0, 210}};
        case 3:
            return {{15, 100, 5, 2.5f, 30, 120}, {16, 100, 5, 3.5f, 40, 170}, {17, 100, 5, 4.5f, 50, 220}};
        case 4:
            return {{18, 100, 5, 10, 0, 130}, {19, 100, 5, 20, 0, 180}, {20, 100, 5, 30, 0, 230}};
        case 5:
            return {{40, 100, 5, 1, 7, 140}, {45, 100, 5, 2, 8, 190}, {50, 100, 5, 3, 9, 240}};
        default:
            return {{19, 100, 5, 1, 0, 150}, {21, 100, 5, 1, 0, 200}, {23, 100, 5, 2, 0, 250}};
    }
}

// A stand-in enemy: records every "TakeDamage" and "SpeedAlter" it receives, in order.
struct EnemyProbe : Component {
    std::vector<std::string> heard;
    std::vector<float> damages;
    // The enemy's tag when each damage arrived.
    std::vector<std::string> tagsAtHit;
    // When set, every damage is also written here as "<name> <damage>", across enemies.
    std::vector<std::string>* journal = nullptr;

    void TakeDamage(float damage) {
        damages.push_back(damage);
        tagsAtHit.push_back(gameObject().tag());
        heard.push_back("TakeDamage " + Text(damage));
        if (journal) journal->push_back(gameObject().name() + " " + Text(damage));
    }
    void SpeedAlter(float speed) { heard.push_back("SpeedAlter " + Text(speed)); }
    static std::string Text(float value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
        return buffer;
    }

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::enemy, EnemyProbe, TakeDamage),
                     ON_NAMED_MESSAGE(messages::enemy, EnemyProbe, SpeedAlter))
};

// A turret template: a capsule range volume on the root, a fire point 2 above it (for
// the kinds that have one) and the turret component firing `shot`.
template <typename T>
TemplateRef TurretTemplate(TemplateRef shot, std::function<void(T&)> configure = {}) {
    return TemplateRef::Make("TestTurret", [=](GameObject& root) {
        auto& range = root.AddComponent<CapsuleCollider>();
        range.SetIsTrigger(true);
        GameObject& fire = GameObject::Create("Fire", &root);
        fire.transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        T& turret = root.AddComponent<T>();
        if constexpr (requires { turret.firePosition; }) turret.firePosition = &fire;
        turret.bulletPrefab = shot;
        if (configure) configure(turret);
    });
}

// A projectile template; the classes with a trigger volume get a sphere of `radius`.
template <typename B>
TemplateRef ShotTemplate(float radius = 1.0f, std::function<void(B&)> configure = {}) {
    return TemplateRef::Make("TestShot", [=](GameObject& root) {
        if constexpr (!std::is_same_v<B, Bullets> && !std::is_same_v<B, Test3>) {
            auto& sphere = root.AddComponent<SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(radius);
        }
        B& shot = root.AddComponent<B>();
        if (configure) configure(shot);
    });
}

class TurretScene : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.seed = 5, .dataDir = GATEHOLD_DATA_DIR}};
    GameManager* bootstrap = nullptr;
    UIManager* ui = nullptr;
    Text* message = nullptr;

    TurretScene() {
        engine.log().SetEcho(false);
        for (int kind = 1; kind <= 6; ++kind) SetTable(kind, DefaultRows(kind));
        prefs::Init.Set(prefs::kInitNormal);
        bootstrap = &GameObject::Create("GameManager").AddComponent<GameManager>();
        ReloadTables();
        BuildMessagePanel();
        auto& audioman = GameObject::Create("Audioman").AddComponent<Audioman>();
        for (const char* clip : {"t1-1", "t1-2", "t2-1", "t2-2", "t3-1", "t3-2", "t4-1", "t4-2"})
            audioman.Clips.push_back({clip, 0.5f});
        audioman.Aus = SoundTemplate("Aus");
        Step();
    }

    void SetTable(int kind, const std::vector<TestRow>& rows) {
        engine.resources().SetText(std::string("Cfg/") + TableName(kind), TableText(kind, rows));
    }
    // Reads the tables again, dropping rows an earlier test (or the game's data) left.
    void ReloadTables() {
        DataCtrl& data = DataCtrl::Instance();
        data.dicTowerCsvData = {};
        data.dicTurretsvData = {};
        data.dicTurretSpeedData = {};
        data.dicTurretDownData = {};
        data.dicThunderboltData = {};
        data.dicBounceData = {};
        data.LoadAllCfg();
    }
    void UseTable(int kind, const std::vector<TestRow>& rows) {
        SetTable(kind, rows);
        ReloadTables();
    }

    void BuildMessagePanel() {
        ui = &GameObject::Create("UIManager").AddComponent<UIManager>();
        GameObject& panel = GameObject::Create("NoCoin");
        GameObject& box = GameObject::Create("Box", &panel);
        message = &GameObject::Create("Message", &box).AddComponent<Text>();
        panel.SetActive(false);
        ui->NoCoin = &panel;
    }

    void Step(int frames = 1) {
        for (int n = 0; n < frames; ++n) {
            engine.input().BeginFrame();
            engine.RunFrame(kDt);
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }
    void StepPressing(KeyCode key) {
        engine.input().BeginFrame();
        engine.input().PressKey(key);
        engine.RunFrame(kDt);
        engine.input().ReleaseKey(key);
    }

    // A turret as the bootstrap makes one: a copy of its template named "T" + kind + id, then "SetName".
    template <typename T>
    T& PlaceTurret(glm::vec3 position, TemplateRef shot, int id = 1, std::function<void(T&)> configure = {}) {
        GameObject& object =
            Instantiate(TurretTemplate<T>(shot, configure), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        object.SetName("T" + std::to_string(T::kKind) + std::to_string(id));
        object.BroadcastMessage(messages::turret::SetName, std::to_string(id));
        return *object.GetComponent<T>();
    }

    EnemyProbe& MakeEnemy(const std::string& name, glm::vec3 position, float radius = 0.5f) {
        GameObject& object = GameObject::Create(name);
        object.SetTag(std::string(tags::enemy::kIdle));
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        return object.AddComponent<EnemyProbe>();
    }

    // A copy of the projectile template at `from`, sent "SetTarget" and (with a turret) "SetTA" as a turret does.
    template <typename B>
    B& Fire(const TemplateRef& shot, glm::vec3 from, GameObject& enemy, GameObject* turret) {
        GameObject& object = Instantiate(shot, from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        object.BroadcastMessage(messages::projectile::SetTarget, ObjectRef(&enemy));
        if (turret) object.BroadcastMessage(messages::projectile::SetTA, ObjectRef(turret));
        return *object.GetComponent<B>();
    }
    // A turret that never attacks by itself, placed far from every enemy, to own projectiles.
    template <typename T>
    T& Owner(int id = 9) {
        return PlaceTurret<T>({-60.0f, 0.0f, -60.0f}, {}, id, [](T& t) { t.useLaser = true; });
    }

    // The live projectiles of class B, in order of creation.
    template <typename B>
    std::vector<B*> Shots() const {
        std::vector<B*> found;
        for (GameObject* root : engine.roots())
            if (!root->destroyPending())
                if (B* shot = root->GetComponent<B>()) found.push_back(shot);
        return found;
    }

    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const RecordedPlay& play : static_cast<RecordingAudio&>(engine.audio()).plays())
            names.push_back(play.clip);
        return names;
    }
    int Logged(const std::string& text, LogLevel level) {
        int count = 0;
        for (const LogLine& line : engine.log().lines()) count += line.text == text && line.level == level ? 1 : 0;
        return count;
    }
};

}  // namespace turret_test
