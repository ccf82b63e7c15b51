// What each turret did in a battle: the damage its hits did and the kills they made,
// counted on the enemy's side; its damage per second over the last 10 game seconds;
// and a whole battle of the game played headless, whose numbers reach the information
// panel and the report.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleStats.h"
#include "battle/EnemyManager.h"
#include "battle/GameManager.h"
#include "battle_fixture.h"
#include "names/Messages.h"
#include "names/ReinforceWidgets.h"
#include "names/ShopBarWidgets.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Json.h"
#include "platform/Store.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "scenes/templates/EnemyTemplates.h"
#include "scenes/GameContent.h"
#include "scenes/battle/TurretInsight.h"

namespace {

using battle_test::BattleTest;

class TurretStatsTest : public BattleTest {
protected:
    // One of the game's Grunts (150 hit points), started.
    GameObject& Grunt() {
        GameObject& enemy = Instantiate(MakeEnemyTemplates(false)[0], {0, 0, 0}, glm::quat(1, 0, 0, 0));
        Step();
        return enemy;
    }
    static void Hit(GameObject& enemy, float damage, const ObjectRef& turret) {
        const BattleStats::TurretHit hit(turret);
        enemy.BroadcastMessage(messages::enemy::TakeDamage, damage);
    }
    static const BattleStats::TurretRecord* Record(const GameObject& turret) {
        return BattleStats::Current().RecordOf(&turret);
    }
};

TEST_F(TurretStatsTest, TheKillGoesToTheTurretWhoseHitTookTheLastHitPoints) {
    GameObject& first = GameObject::Create("T11");
    GameObject& second = GameObject::Create("T21");
    GameObject& grunt = Grunt();
    Hit(grunt, 100.0f, &first);
    Hit(grunt, 100.0f, &second);  // 50 hit points were left
    Hit(grunt, 100.0f, &first);   // it is dying: counts for nobody
    ASSERT_TRUE(Record(first) && Record(second));
    EXPECT_EQ(Record(first)->kills, 0);
    EXPECT_EQ(Record(first)->damage, 100.0);
    EXPECT_EQ(Record(second)->kills, 1);
    EXPECT_EQ(Record(second)->damage, 50.0);

    // A hit that is no turret's (a spell, the test key) and a hit whose turret is gone
    // count for no turret; only the second is in the turrets' total.
    GameObject& other = Grunt();
    other.BroadcastMessage(messages::enemy::TakeDamage, 40.0f);
    Hit(other, 200.0f, ObjectRef());
    EXPECT_EQ(Record(first)->damage + Record(second)->damage, 150.0);
    EXPECT_EQ(Record(first)->kills + Record(second)->kills, 1);
    EXPECT_EQ(BattleStats::Current().turretDamage, 260.0);
    EXPECT_EQ(BattleStats::Current().enemiesKilled, 2);
}

TEST_F(TurretStatsTest, ATurretThatWasDestroyedLeavesItsPlaceToANewOne) {
    GameObject& sold = GameObject::Create("T11");
    Hit(Grunt(), 30.0f, &sold);
    ASSERT_TRUE(Record(sold));
    const ObjectRef soldRef(&sold);
    Destroy(&sold);
    Step();
    GameObject& bought = GameObject::Create("T11");  // the same name, a new object
    EXPECT_FALSE(Record(bought)) << "a new turret starts from nothing";
    Hit(Grunt(), 20.0f, &bought);
    ASSERT_TRUE(Record(bought));
    EXPECT_EQ(Record(bought)->damage, 20.0);
    EXPECT_FALSE(BattleStats::Current().RecordOf(soldRef)) << "the new turret took the gone one's place";
}

TEST_F(TurretStatsTest, DamagePerSecondLooksBackOverTheLastTenGameSeconds) {
    BattleStats::TurretRecord record;
    record.AddDamage(100.0, 0.5);
    record.AddDamage(50.0, 3.25);
    struct Case {
        double now;
        double expected;
    };
    // The window is the current second and the nine before it, over the time it spans.
    for (const Case& c : {Case{5.5, 150.0 / 9.5}, Case{9.75, 150.0 / 9.75}, Case{10.25, 50.0 / 9.25},
                          Case{12.0, 50.0 / 9.0}, Case{13.0, 0.0}})
        EXPECT_DOUBLE_EQ(record.DamagePerSecond(c.now), c.expected) << "at " << c.now;

    // Long after, the ring's buckets hold nothing of the seconds they served before.
    record.AddDamage(30.0, 23.5);
    EXPECT_DOUBLE_EQ(record.DamagePerSecond(23.5), 30.0 / 9.5);
    record.AddDamage(10.0, 25.0);
    record.AddDamage(10.0, 25.5);
    EXPECT_DOUBLE_EQ(record.DamagePerSecond(26.0), 50.0 / 9.0);
    EXPECT_EQ(record.damage, 200.0);
}

// ---- A whole battle ----

// The battle scene of the game from a store of three turrets on the first three cells:
// two cannons (one at level 3) and a mortar, whose shells hurt every enemy in the blast.
class ScriptedBattle : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    Engine engine{EngineSettings{.seed = 11, .dataDir = GATEHOLD_DATA_DIR}};
    std::vector<std::string> names{"T11", "T12", "T21"};

    ScriptedBattle() {
        engine.log().SetEcho(false);
        PlayerPrefs::SetInt("Init", 2);
        PlayerPrefs::SetInt("greenhand", 1);
        PlayerPrefs::SetInt("BigCB", 0);
        PlayerPrefs::SetString("T1", "1|2");
        PlayerPrefs::SetInt("T1Name", 2);
        PlayerPrefs::SetInt("T11", 3);
        PlayerPrefs::SetString("T2", "1");
        PlayerPrefs::SetInt("T2Name", 1);
        RegisterGameContent(engine);
        engine.LoadSceneNow("Game");
    }

    void Frame(bool press = false, bool release = false, glm::vec2 at = {}) {
        engine.input().BeginFrame();
        if (press || release) engine.input().MoveMouse(at, 0.0f);
        if (press) engine.input().PressMouse(0);
        if (release) engine.input().ReleaseMouse(0);
        engine.RunFrame(kFrame);
    }
    void Click(std::string_view path) {
        GameObject* widget = GameObject::Find(path);
        ASSERT_NE(widget, nullptr) << path;
        const glm::vec2 at = EventSystem::WidgetCenter(*widget).value_or(glm::vec2(-1));
        Frame(true, false, at);
        Frame(false, true, at);
    }
    GameObject& Turret(const std::string& name) {
        GameObject* gun = GameManager::_Instance->Gun.get();
        return gun->transform().Find(name)->gameObject();
    }
    // A text of the information panel, by its path below the panel.
    static std::string PanelText(std::string_view part) {
        GameObject* label = GameObject::Find(widgets::Under(widgets::reinforce::kPanelPath, part));
        return label ? label->GetComponent<Text>()->text : "<none>";
    }
    std::string Report(const std::string& field) {
        for (const Engine::ReportField& f : engine.reportFields())
            if (f.name == field) return f.json();
        return "<missing>";
    }
};

TEST_F(ScriptedBattle, EveryKillAndItsDamageGoToTheTurretThatDidThemAndReachThePanel) {
    // The damage of the level-3 cannon after each frame, to check its damage per second
    // against the damage it did since the window began.
    std::vector<std::pair<double, double>> cannon;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        Frame();
        if (const auto* record = BattleStats::Current().RecordOf(&Turret("T11")))
            cannon.emplace_back(Time::time(), record->damage);
    }
    const BattleStats& stats = BattleStats::Current();
    ASSERT_GT(stats.enemiesKilled, 10) << "the battle went on";
    int kills = 0;
    double damage = 0.0;
    for (const std::string& name : names) {
        const BattleStats::TurretRecord* record = stats.RecordOf(&Turret(name));
        ASSERT_TRUE(record) << name << " never hurt an enemy";
        EXPECT_GT(record->kills, 0) << name;
        kills += record->kills;
        damage += record->damage;
    }
    EXPECT_EQ(kills, stats.enemiesKilled) << "only turrets killed in this battle";
    EXPECT_NEAR(damage, stats.turretDamage, 1e-6);

    const double now = Time::time();
    const double windowStart = std::floor(now) - (BattleStats::kDpsSeconds - 1);
    double before = 0.0;
    for (const auto& [time, dealt] : cannon)
        if (std::floor(time) < windowStart) before = dealt;
    const BattleStats::TurretRecord& record = *stats.RecordOf(&Turret("T11"));
    EXPECT_GT(record.damage - before, 0.0) << "the cannon was busy in the last 10 s";
    EXPECT_NEAR(record.DamagePerSecond(now), (record.damage - before) / (now - windowStart), 1e-9);

    // The field stands still (no turret fires) while the player opens the cannon's panel.
    for (const std::string& name : names) Turret(name).SetActive(false);
    for (int frame = 0; frame < 3 * 60; ++frame) Frame();
    Click(widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1));
    Frame();
    using namespace widgets::reinforce;
    EXPECT_EQ(PanelText(kKillsIn), std::to_string(record.kills));
    EXPECT_EQ(PanelText(kDealtIn), StatAmount(record.damage));
    EXPECT_EQ(PanelText(kDpsIn), StatAmount(record.DamagePerSecond(Time::time()), 1));
    EXPECT_NE(PanelText(kDpsIn), "0.0");
    for (int frame = 0; frame < 11 * 60; ++frame) Frame();
    EXPECT_EQ(PanelText(kDpsIn), "0.0") << "nothing dealt in the last 10 s";
    EXPECT_EQ(PanelText(kDealtIn), StatAmount(record.damage));

    const std::string turrets = Report("turrets");
    EXPECT_NE(turrets.find("\"name\": \"T11\", \"kind\": 1, \"level\": 3, \"active\": false, \"slot\": \"cell 0\", "
                           "\"kills\": " +
                           std::to_string(record.kills) + ", \"damage\": " + JsonNumber(record.damage) + "}"),
              std::string::npos)
        << turrets;
}

}  // namespace
