// What is coming, as the battle screen shows it under the level label: the waves of the
// level being played, the next level's kinds and counts, and the warning before a boss
// level; and what a level brings, read from the level table as the spawner plays it.
#include "battle/EnemyManager.h"
#include "battle_fixture.h"
#include "names/BattleCanvasWidgets.h"
#include "names/WaveForecastWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "scenes/battle/WaveForecast.h"
#include "scenes/pictures/EnemyPictures.h"
#include "scenes/templates/EnemyTemplates.h"

using battle_test::BattleTest;
using battle_test::LevelRow;

namespace {

namespace names = widgets::forecast;

// The kinds of a forecast as "code count" texts, in order.
std::vector<std::string> Kinds(const LevelForecast& forecast) {
    std::vector<std::string> kinds;
    for (const LevelForecast::Kind& kind : forecast.kinds)
        kinds.push_back(kind.code + " " + std::to_string(kind.count));
    return kinds;
}

using LevelForecastTest = BattleTest;

TEST_F(LevelForecastTest, CountsEveryWaveAsTheSpawnerPlaysIt) {
    UseLevels({LevelRow(1, "Level 1", 3, {"A|1;B1|2", "null", "A|2;B1|1"}),
               // Malformed orders, an unknown code, a count of 0 and a wave past Sum are left out.
               LevelRow(2, "Level 2", 2, {"C|1;D|x;;Q|3", "E|0;C|1", "F|9"}), LevelRow(3, "Boos", 1, {"H1|1"})});
    struct Case {
        int level;
        bool boss;
        std::vector<std::string> kinds;
    };
    for (const Case& c : {
             Case{1, false, {"A 12", "B1 12"}},
             Case{2, false, {"C 8"}},
             Case{3, true, {"H1 4"}},
             // Past the table: the row the spawner borrows (level 3 of the same block).
             Case{9, true, {"H1 4"}},
         }) {
        LevelForecast forecast = ForecastOf(c.level);
        EXPECT_TRUE(forecast.known) << "level " << c.level;
        EXPECT_EQ(forecast.boss, c.boss) << "level " << c.level;
        EXPECT_EQ(Kinds(forecast), c.kinds) << "level " << c.level;
    }
    DataCtrl::Instance().dicLevelDataData = {};  // as after a first load that failed
    EXPECT_FALSE(ForecastOf(2).known) << "a table without levels";
}

TEST(WavesText, NamesTheWaveBeingFoughtAndTheLastOne) {
    EXPECT_EQ(WavesText(0, 5), "Wave 1/5") << "before the first wave is out";
    EXPECT_EQ(WavesText(1, 5), "Wave 1/5");
    EXPECT_EQ(WavesText(4, 5), "Wave 4/5");
    EXPECT_EQ(WavesText(5, 5), "Last wave 5/5");
    EXPECT_EQ(WavesText(1, 1), "Last wave 1/1");
    EXPECT_EQ(WavesText(0, 0), "");
}

// The forecast on a canvas beside a spawner whose enemies are plain objects.
class WaveForecastTest : public BattleTest {
protected:
    EnemyManager* spawner = nullptr;
    GameObject* forecast = nullptr;

    void Open(int storedLevel) {
        GameObject& canvas = GameObject::Create(std::string(widgets::kCanvas));
        canvas.AddComponent<Canvas>();
        forecast = &BuildWaveForecast(canvas).gameObject();
        PlayerPrefs::SetInt("Leve", storedLevel);
        spawner = &GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
        std::vector<TemplateRef> plain;
        for (int kind = 0; kind < EnemyManager::kEnemyKinds; ++kind)
            plain.push_back(TemplateRef::Make("Enemy", [](GameObject&) {}));
        spawner->GameArr = spawner->GameBoosArr = plain;
    }
    // Every enemy goes; the level advances in the frame after they left, and the
    // forecast, updated before the spawner, shows it one frame later.
    void ClearFieldAndAdvance() {
        Transform& field = spawner->transform();
        for (int n = 0; n < field.childCount(); ++n) Destroy(&field.GetChild(n).gameObject());
        Step(3);
    }
    GameObject* Part(std::string_view path) const {
        Transform* part = forecast->transform().Find(widgets::Under(names::kStrip, path));
        return part ? &part->gameObject() : nullptr;
    }
    std::string TextOf(std::string_view path) const {
        GameObject* part = Part(path);
        return part && part->activeInHierarchy() ? part->GetComponent<Text>()->text : "<hidden>";
    }
    bool Shown(std::string_view path) const { return Part(path) && Part(path)->activeInHierarchy(); }
    // The code of the kind whose picture a badge shows ("?" for none).
    std::string CodeOf(std::string_view badge) const {
        const std::string& sprite = Part(badge)->GetComponent<Image>()->sprite;
        for (int kind = 0; kind < EnemyManager::kEnemyKinds; ++kind)
            if (sprite == pictures::EnemyPicture(kind, false)) return std::string(EnemyKindSpec(kind, false).code);
        return "?";
    }
    // The badges shown, as "code count".
    std::vector<std::string> Badges() const {
        std::vector<std::string> shown;
        for (int n = 0; n < WaveForecast::kBadges; ++n) {
            const std::string badge = names::BadgeIn(n);
            if (Shown(badge)) shown.push_back(CodeOf(badge) + " " + TextOf(widgets::Under(badge, names::kCount)));
        }
        return shown;
    }
};

TEST_F(WaveForecastTest, ShowsTheWavesTheNextLevelAndTheBossWarningAsTheBattleGoesOn) {
    UseLevels({LevelRow(1, "Level 1", 3, {"A|1", "B|1", "A|1"}), LevelRow(2, "Level 2", 1, {"C|2;D1|1"}),
               LevelRow(3, "Boos", 1, {"A1|1"}), LevelRow(4, "Level 4", 1, {"A|1"})});
    Open(1);
    EXPECT_FALSE(Shown(names::kWaves)) << "nothing before the spawner has entered its level";

    // A normal level: its waves as they come, the next level's kinds, no warning.
    Step();
    EXPECT_EQ(TextOf(names::kWaves), "Wave 1/3");
    EXPECT_EQ(Badges(), (std::vector<std::string>{"C \u00d78", "D1 \u00d74"}));
    EXPECT_FALSE(Shown(names::kBossWarning));
    Step(8);  // two seconds: two waves out
    EXPECT_EQ(TextOf(names::kWaves), "Wave 2/3");
    Step(4);
    EXPECT_EQ(TextOf(names::kWaves), "Last wave 3/3");

    // The level before a boss level warns of it and shows what the boss level brings.
    ClearFieldAndAdvance();
    ASSERT_EQ(spawner->LeveNum, 2);
    EXPECT_EQ(TextOf(names::kWaves), "Wave 1/1");
    EXPECT_EQ(Badges(), std::vector<std::string>{"A1 \u00d74"});
    EXPECT_TRUE(Shown(names::kBossWarning));
    EXPECT_EQ(TextOf(names::kBossTextIn), "Boss next level!");
    Step(4);
    EXPECT_EQ(TextOf(names::kWaves), "Last wave 1/1");

    // On the boss level itself the warning is over.
    ClearFieldAndAdvance();
    ASSERT_EQ(spawner->LeveNum, 3);
    EXPECT_FALSE(Shown(names::kBossWarning));
    EXPECT_EQ(Badges(), std::vector<std::string>{"A \u00d74"});

    Destroy(&spawner->gameObject());
    Step(2);
    EXPECT_FALSE(Shown(names::kWaves)) << "no spawner, nothing to forecast";
}

TEST_F(WaveForecastTest, MoreKindsThanBadgesEndWithTheirNumber) {
    UseLevels({LevelRow(1, "Level 1", 1, {"A|1"}), LevelRow(2, "Level 2", 2, {"A|1;B|1;C|1;D|1", "E|1;F|1;G|1;H|1"})});
    Open(1);
    Step();
    EXPECT_EQ(Badges(), (std::vector<std::string>{"A \u00d74", "B \u00d74", "C \u00d74", "D \u00d74", "E \u00d74"}));
    EXPECT_EQ(TextOf(names::kMoreIn), "+3");
}

}  // namespace
