// The wave spawner: wave timing, level advance by the child count, template arrays by
// level number, the boss banner by title, the block save with the win panel, and what
// it does with bad spawn orders and levels the table lacks.
#include <map>

#include "battle/BattleStats.h"
#include "battle/EnemyManager.h"
#include "battle/My.h"
#include "battle_fixture.h"
#include "names/EndPanelWidgets.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

using battle_test::BattleTest;
using battle_test::LevelRow;

namespace {

// Stands in for an enemy: remembers its kind, its array and the level strength it got.
class ProbeEnemy : public Component {
public:
    // The starting values -1 match no template index and no strength used in these tests, so a
    // probe that was set up wrongly or never got its strength cannot pass for a good one.
    int kind = -1;
    bool boss = false;
    float property = -1.0f;
    void SetProperty(float value) { property = value; }
    MESSAGE_HANDLERS(ON_MESSAGE(ProbeEnemy, SetProperty))
};

// The position in the array equals the probe's kind, so an enemy tells which template it came
// from, and its boss flag tells which of the two arrays was used. Each builder holds its own
// copies of both values and does not depend on the loop variable.
std::vector<TemplateRef> ProbeTemplates(bool boss) {
    std::vector<TemplateRef> templates;
    for (int kind = 0; kind < EnemyManager::kEnemyKinds; ++kind)
        templates.push_back(TemplateRef::Make("Enemy" + std::to_string(kind), [kind, boss](GameObject& root) {
            auto& probe = root.AddComponent<ProbeEnemy>();
            probe.kind = kind;
            probe.boss = boss;
        }));
    return templates;
}

class SpawnerTest : public BattleTest {
protected:
    // The level is stored before the component exists, so it is in place whenever the spawner
    // first reads it. The arrays follow before any frame runs; a test that changes a template or
    // sets a label must also do so before its first Step.
    EnemyManager& MakeSpawner(int storedLevel) {
        PlayerPrefs::SetInt("Leve", storedLevel);
        auto& spawner = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
        spawner.GameArr = ProbeTemplates(false);
        spawner.GameBoosArr = ProbeTemplates(true);
        return spawner;
    }

    // Keeps the order of the children, which the tests read as spawn order: front() is the oldest
    // enemy left, back() the newest. A child without a probe would give a null entry.
    static std::vector<ProbeEnemy*> Enemies(const EnemyManager& spawner) {
        std::vector<ProbeEnemy*> out;
        Transform& t = spawner.transform();
        for (int n = 0; n < t.childCount(); ++n) out.push_back(t.GetChild(n).gameObject().GetComponent<ProbeEnemy>());
        return out;
    }
    static int Count(const EnemyManager& spawner) { return spawner.transform().childCount(); }

    // Spares the first `keep` children. The loop may walk the children while destroying them
    // because they leave their parent only at the end of the frame, so indices and count hold
    // still until then.
    static void Kill(const EnemyManager& spawner, int keep = 0) {
        Transform& t = spawner.transform();
        for (int n = keep; n < t.childCount(); ++n) Destroy(&t.GetChild(n).gameObject());
    }

    // Rows 1..last, one wave each, that spawn nothing: each level lasts one period.
    static std::vector<std::string> EmptyLevels(int last) {
        std::vector<std::string> rows;
        for (int id = 1; id <= last; ++id) rows.push_back(LevelRow(id, "Level " + std::to_string(id), 1, {}));
        return rows;
    }
};

TEST_F(SpawnerTest, ReleasesOneWavePerPeriodAndAdvancesOnceNoEnemyIsLeft) {
    // An order's number counts for each of the four sides, so "A|1" brings four enemies. Level 2
    // uses D, kind 3, which none of the first level's waves contain.
    UseLevels({LevelRow(1, "Level 1", 3, {"A|1", "B|1", "C|1"}), LevelRow(2, "Level 2", 1, {"D|1"})});
    EnemyManager& spawner = MakeSpawner(1);

    std::vector<int> counts;
    for (int frame = 1; frame <= 14; ++frame) {
        Step();
        counts.push_back(Count(spawner));
    }
    // Waves at 1, 2 and 3 seconds (frames 4, 8, 12), four enemies each.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12}));
    EXPECT_EQ(spawner.LeveNum, 1);

    Kill(spawner, 1);
    // Eight frames are two whole periods, so the level is held back by the remaining enemy and not
    // by the clock.
    Step(8);
    EXPECT_EQ(spawner.LeveNum, 1) << "one enemy is left";

    Kill(spawner);
    Step();  // the last enemy leaves its parent at the end of this frame
    EXPECT_EQ(spawner.LeveNum, 1);
    Step();
    EXPECT_EQ(spawner.LeveNum, 2);
    // The new level's first wave comes one full period after its entry.
    Step(3);
    EXPECT_EQ(Count(spawner), 0);
    Step();
    ASSERT_EQ(Count(spawner), 4);
    EXPECT_EQ(Enemies(spawner).front()->kind, 3);
    // Twelve from level 1 and four from level 2: neither the kills nor the level change lower the
    // count.
    EXPECT_EQ(BattleStats::Current().enemiesSpawned, 16);
}

TEST_F(SpawnerTest, TimeBeyondThePeriodIsNotCarriedToTheNextWave) {
    UseLevels({LevelRow(1, "Level 1", 3, {"A|1", "A|1", "A|1"})});
    EnemyManager& spawner = MakeSpawner(1);
    // If the extra time were carried over, the second wave would come at frame 7 instead of 8,
    // since 0.2 + 3 x 0.3 is already 1.1 seconds.
    std::vector<int> releases;
    for (int frame = 1; frame <= 12; ++frame) {
        int before = Count(spawner);
        Step(1, 0.3f);
        if (Count(spawner) > before) releases.push_back(frame);
    }
    // 1.2 seconds gather by the fourth frame of each wave; the extra 0.2 is dropped.
    EXPECT_EQ(releases, (std::vector<int>{4, 8, 12}));
}

TEST_F(SpawnerTest, TemplateArrayFollowsTheLevelNumberAndEnemiesGetTheStrength) {
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        UseLevels({LevelRow(level, "Level", 1, {"B1|2"}, 3)});
        EnemyManager& spawner = MakeSpawner(level);
        Step(4);
        std::vector<ProbeEnemy*> enemies = Enemies(spawner);
        // Two for each of four sides makes eight. Probes do not move, so their positions are still
        // the spawn points and can be compared exactly below.
        ASSERT_EQ(enemies.size(), 8u);
        std::map<std::string, int> sides;
        for (ProbeEnemy* enemy : enemies) {
            EXPECT_EQ(enemy->kind, 13);
            EXPECT_EQ(enemy->boss, level == 6);
            EXPECT_EQ(enemy->property, 3.0f);
            glm::vec3 p = enemy->transform().position();
            if (p.z == -20.0f) ++sides["south"];
            if (p.z == 20.0f) ++sides["north"];
            if (p.x == 18.0f) ++sides["east"];
            if (p.x == -18.0f) ++sides["west"];
        }
        EXPECT_EQ(sides, (std::map<std::string, int>{{"east", 2}, {"north", 2}, {"south", 2}, {"west", 2}}));
        // The old spawner must be gone before the next turn makes its own, because a second one
        // beside a living first removes itself.
        Destroy(&spawner.gameObject());
        Step();
    }
}

TEST_F(SpawnerTest, FirstLevelOfEachBlockIsSavedAndOpensTheWinPanel) {
    UseLevels(EmptyLevels(20));
    struct Case {
        int start;
        bool opensPanel;
    };
    // The level that counts is the one entered, start + 1: 7, 13 and 19 open a block of six and
    // are saved, while 2, 8 and 12 are not. Empty levels end after one period, so four frames
    // reach it.
    for (Case c : {Case{6, true}, Case{12, true}, Case{18, true}, Case{1, false}, Case{7, false}, Case{11, false}}) {
        SCOPED_TRACE(c.start);
        engine.log().Clear();
        // A case that opened the panel left time stopped, and the next spawner would never finish
        // its period.
        Time::SetTimeScale(1.0f);
        GameObject& panel = GameObject::Create(std::string(widgets::win::kPanel));
        panel.SetActive(false);
        EnemyManager& spawner = MakeSpawner(c.start);
        spawner.WinUI = &panel;
        Step(4);
        ASSERT_EQ(spawner.LeveNum, c.start + 1);
        EXPECT_EQ(PlayerPrefs::GetInt("Leve"), c.opensPanel ? c.start + 1 : c.start);
        EXPECT_EQ(panel.activeSelf(), c.opensPanel);
        EXPECT_EQ(Time::timeScale(), c.opensPanel ? 0.0f : 1.0f);
        EXPECT_EQ(Logged("显示通关UI"), c.opensPanel);
        Destroy(&spawner.gameObject());
        Destroy(&panel);
        Step();
    }
}

// Turrets clearing the field after the castle fell do not win the level: nothing is
// stored and no win panel opens over the game-over panel.
TEST_F(SpawnerTest, AFieldClearedAfterTheCastleFellDoesNotAdvance) {
    UseLevels(EmptyLevels(8));
    GameObject& panel = GameObject::Create(std::string(widgets::win::kPanel));
    panel.SetActive(false);
    My& castle = GameObject::Create("My").AddComponent<My>();
    // Starting at 6 would normally enter level 7, which both saves and opens the panel, so each of
    // the effects checked below would show.
    EnemyManager& spawner = MakeSpawner(6);
    spawner.WinUI = &panel;
    Step();
    castle.TakeDamage(castle.hp + 1.0f);
    ASSERT_TRUE(castle.fallen());
    Step(4);
    EXPECT_EQ(spawner.LeveNum, 6);
    EXPECT_EQ(PlayerPrefs::GetInt("Leve"), 6);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SpawnerTest, TimeScaleZeroFreezesTheWaves) {
    UseLevels({LevelRow(6, "Boos", 1, {}), LevelRow(7, "Level 7", 1, {"A|1"})});
    GameObject& panel = GameObject::Create(std::string(widgets::win::kPanel));
    panel.SetActive(false);
    EnemyManager& spawner = MakeSpawner(6);
    spawner.WinUI = &panel;
    Step(4);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // Ten seconds' worth of frames at normal speed, far more than the one period level 7's wave
    // needs.
    Step(40);
    EXPECT_EQ(Count(spawner), 0);
    Time::SetTimeScale(1.0f);
    Step(4);
    EXPECT_EQ(Count(spawner), 4);
}

TEST_F(SpawnerTest, BossTitleSwapsTheLabelForTheBossImageAndBanner) {
    UseLevels({LevelRow(1, "Level 1", 1, {}), LevelRow(2, "Boos", 1, {}), LevelRow(3, "Level 3", 1, {})});
    GameObject& label = GameObject::Create("EnemyText");
    Text& text = label.AddComponent<Text>();
    // The image is a child of the label's object, so the text alone must be disabled; deactivating
    // the whole object would hide the image too.
    GameObject& bossImage = GameObject::Create("BossImage", &label);
    bossImage.SetActive(false);
    GameObject& banner = GameObject::Create("BoosAnima");
    banner.SetActive(false);
    GameObject::Create("UIManager").AddComponent<UIManager>().BoosAnima = &banner;
    EnemyManager& spawner = MakeSpawner(1);
    spawner.EnemyText = &text;

    Step();
    EXPECT_EQ(text.text, "Level 1");
    Step(3);
    ASSERT_EQ(spawner.LeveNum, 2);
    EXPECT_FALSE(text.enabled());
    EXPECT_TRUE(bossImage.activeSelf());
    EXPECT_TRUE(banner.activeSelf());
    Step(4);
    ASSERT_EQ(spawner.LeveNum, 3);
    EXPECT_TRUE(text.enabled());
    EXPECT_EQ(text.text, "Level 3");
    EXPECT_FALSE(bossImage.activeSelf());
}

TEST_F(SpawnerTest, BadOrdersAreReportedAndSkippedAndUnknownCodesRepeatTheKind) {
    // In wave 1, B|1 gives four of kind 1. The empty order and A|x add nobody and leave the kind
    // as it was, so the unknown Z|2 repeats kind 1 with eight more: twelve in all.
    UseLevels({LevelRow(1, "Level 1", 3, {"B|1;;A|x;Z|2", "C|1;A|1", "A|1"})});
    EnemyManager& spawner = MakeSpawner(1);
    // Empties the template for C, so wave 2 loses that order but still gets four enemies from A|1.
    spawner.GameArr[2] = TemplateRef();
    Step(4);
    std::vector<ProbeEnemy*> wave1 = Enemies(spawner);
    ASSERT_EQ(wave1.size(), 12u);
    for (ProbeEnemy* enemy : wave1) EXPECT_EQ(enemy->kind, 1);
    EXPECT_EQ(ErrorsContaining("level 1 wave 1"), 2);

    Step(4);
    EXPECT_EQ(Count(spawner), 16);
    EXPECT_EQ(Enemies(spawner).back()->kind, 0);
    EXPECT_EQ(ErrorsContaining("level 1 wave 2"), 1);
    Step(4);
    EXPECT_EQ(Count(spawner), 20) << "the battle goes on";
}

TEST_F(SpawnerTest, LevelsTheTableLacksPlayTheSamePlaceOfAnEarlierBlock) {
    // Each row's strength is its own id, so an enemy's property reveals which row was really
    // played.
    std::vector<std::string> rows;
    for (int id = 1; id <= 12; ++id)
        if (id != 9) rows.push_back(LevelRow(id, id % 6 == 0 ? "Boos" : "Level " + std::to_string(id), 1, {"A|1"}, id));
    UseLevels(rows);
    struct Case {
        int stored, level, playedRow;
        const char* title;
    };
    // A missing level steps back by six until a row exists: 9 plays 3, and 19 passes 13 to play 7.
    // The title still shows the level's own number, and a stored 0 counts as level 1.
    for (Case c : {Case{9, 9, 3, "Level 9"}, Case{13, 13, 7, "Level 13"}, Case{19, 19, 7, "Level 19"},
                   Case{18, 18, 12, "Boos"}, Case{0, 1, 1, "Level 1"}}) {
        SCOPED_TRACE(c.stored);
        GameObject& label = GameObject::Create("EnemyText");
        Text& text = label.AddComponent<Text>();
        EnemyManager& spawner = MakeSpawner(c.stored);
        spawner.EnemyText = &text;
        Step(4);
        EXPECT_EQ(spawner.LeveNum, c.level);
        EXPECT_EQ(text.text, c.title);
        std::vector<ProbeEnemy*> enemies = Enemies(spawner);
        ASSERT_EQ(enemies.size(), 4u);
        EXPECT_EQ(enemies.front()->property, static_cast<float>(c.playedRow));
        EXPECT_EQ(enemies.front()->boss, c.level % 6 == 0);
        Destroy(&spawner.gameObject());
        Destroy(&label);
        Step();
    }
}

TEST_F(SpawnerTest, PlayGoesOnPastTheLastLevel) {
    std::vector<std::string> rows;
    for (int id = 1; id <= 12; ++id) rows.push_back(LevelRow(id, "Level " + std::to_string(id), 1, {"A|1"}, id));
    UseLevels(rows);
    EnemyManager& spawner = MakeSpawner(12);
    Step(4);
    Kill(spawner);
    // One frame for the killed enemies to leave, one for the spawner to find the field empty.
    Step(2);
    ASSERT_EQ(spawner.LeveNum, 13);
    EXPECT_EQ(PlayerPrefs::GetInt("Leve"), 13);
    // Level 13 opens a block, yet with no WinUI set time must keep running for this wave to come.
    Step(4);
    ASSERT_EQ(Count(spawner), 4);
    EXPECT_EQ(Enemies(spawner).front()->property, 7.0f);
}

TEST_F(SpawnerTest, SecondSpawnerRemovesItself) {
    UseLevels(EmptyLevels(1));
    EnemyManager& first = MakeSpawner(1);
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<EnemyManager>();
    // One frame is enough for the newcomer to go, and the first spawner stays the registered
    // instance.
    Step();
    EXPECT_TRUE(EnemyManager::_Instance.Is(&first));
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
}

}  // namespace
