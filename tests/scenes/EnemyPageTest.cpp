// The Upgrades menu's enemies page: which kinds it shows for the level reached, the
// numbers each row gives against an enemy built from the kind's own template, and the
// first levels it reads from the level table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../battle/battle_fixture.h"
#include "battle/EnemyManager.h"
#include "battle_screen.h"
#include "config/DataCtrl.h"
#include "enemies/EnemyBase.h"
#include "names/MainMenuWidgets.h"
#include "names/Messages.h"
#include "platform/Template.h"
#include "platform/ui/Image.h"
#include "scenes/language/TextTable.h"
#include "scenes/panels/EnemyPage.h"
#include "scenes/pictures/EnemyPictures.h"
#include "scenes/templates/EnemyTemplates.h"

namespace battle_screen {
namespace {

namespace page = widgets::main_menu::enemies;

// A row of the page as the player reads it.
struct ShownRow {
    int kind = -1;
    bool boss = false;
    std::string name, hitPoints, attack, speed, reach, firstLevel;
};

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Both(float atOne, float atLevel) {
    return std::to_string(std::lround(atOne)) + " \u2192 " + std::to_string(std::lround(atLevel));
}

// One battle a test: a scene loaded again keeps the last one's objects in these tests.
class EnemyPageTest : public BattleScreen {
protected:
    void OpenAtLevel(int level) {
        PlayerPrefs::SetString("T1", "1");
        Open({{"T1Name", 1}, {"Leve", level}});
        OpenTab(widgets::main_menu::kEnemiesTab);
    }
    static std::string Text(std::string_view path) { return TextAt(widgets::Under(page::kBoxPath, path)); }
    // The kind and boss flag whose picture an image shows.
    static std::pair<int, bool> KindOfPicture(const std::string& sprite) {
        for (bool boss : {false, true})
            for (int kind = 0; kind < EnemyManager::kEnemyKinds; ++kind)
                if (pictures::EnemyPicture(kind, boss) == sprite) return {kind, boss};
        return {-1, false};
    }
    // The rows of the page shown now.
    static std::vector<ShownRow> Rows() {
        std::vector<ShownRow> rows;
        for (int n = 0; n < EnemyPage::kRows; ++n) {
            const std::string row = widgets::Under(page::kBoxPath, page::RowName(n));
            if (!Shown(row)) continue;
            ShownRow shown;
            std::tie(shown.kind, shown.boss) =
                KindOfPicture(find_widget::Part<Image>(Find(widgets::Under(row, page::kPicture))).sprite);
            auto text = [&](std::string_view part) { return TextAt(widgets::Under(row, part)); };
            shown.name = text(page::kName);
            shown.hitPoints = text(page::kHitPoints);
            shown.attack = text(page::kAttack);
            shown.speed = text(page::kSpeed);
            shown.reach = text(page::kReach);
            shown.firstLevel = text(page::kFirstLevel);
            rows.push_back(shown);
        }
        return rows;
    }
    // Every row of every page, turning the pages with the page's own button.
    std::vector<ShownRow> AllRows() {
        std::vector<ShownRow> all = Rows();
        while (Shown(page::kNextPath)) {
            Click(page::kNextPath);
            Frame();
            for (const ShownRow& row : Rows()) all.push_back(row);
        }
        return all;
    }
};

TEST_F(EnemyPageTest, KindsStayHiddenUntilTheLevelThatFirstBringsThemIsReached) {
    struct Case {
        int level;
        std::vector<std::string> names;
        std::string toMeet;
    };
    OpenAtLevel(1);
    // From the game's level table: grunts from level 1, their boss on level 6, runners
    // from level 13. The battle moves on while the menu is closed; the page, opened
    // again, follows.
    for (const Case& c : {Case{1, {"Grunt"}, "40 more to meet in later levels"},
                          Case{12, {"Grunt", "Boss Grunt"}, "39 more to meet in later levels"},
                          Case{13, {"Grunt", "Boss Grunt", "Runner"}, "38 more to meet in later levels"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ui->ShowMP("");
        EnemyManager::_Instance->LeveNum = c.level;
        OpenTab(widgets::main_menu::kEnemiesTab);
        std::vector<std::string> names;
        for (const ShownRow& row : AllRows()) names.push_back(row.name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(Text(page::kToMeet), c.toMeet);
        EXPECT_EQ(Text(page::kPageNumber), "Page 1/1");
        EXPECT_FALSE(Shown(page::kPreviousPath)) << "one page: nothing to turn";
    }
}

// Each row against an enemy made from the kind's template, as the spawner makes it:
// hit points and attack before and after "SetProperty" with the level's strength, its
// speed, and the distance from the castle at which it stops.
TEST_F(EnemyPageTest, EveryRowGivesTheNumbersOfTheEnemyItsTemplateMakes) {
    constexpr int kLevel = 241;
    OpenAtLevel(kLevel);
    const auto record = DataCtrl::Instance().LoadLeveID(kLevel);
    ASSERT_TRUE(record);
    EXPECT_EQ(Text(page::kStrengths),
              "At strength 1 \u2192 at strength " + std::to_string(std::lround(record->Property)) + " (level 241)");
    const std::vector<TemplateRef> ordinary = MakeEnemyTemplates(false), bosses = MakeEnemyTemplates(true);
    GameObject* castle = GameObject::Find("My");
    ASSERT_NE(castle, nullptr);
    const glm::vec3 at = castle->transform().position();
    const std::vector<ShownRow> rows = AllRows();
    // In the game's table four boss versions first come after level 241.
    ASSERT_EQ(rows.size(), 37u) << "every kind and boss version met by level 241";
    for (const ShownRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_GE(row.kind, 0) << "the row shows an enemy's picture";
        const TemplateRef& made = (row.boss ? bosses : ordinary)[static_cast<size_t>(row.kind)];
        // Built just outside the distance the page gives and just inside it.
        const float reach = std::stof(row.reach);
        GameObject& outside = Instantiate(made, at + glm::vec3(0, 0, reach + 0.2f), glm::quat(1, 0, 0, 0));
        GameObject& inside = Instantiate(made, at + glm::vec3(0, 0, reach - 0.1f), glm::quat(1, 0, 0, 0));
        EnemyBase& enemy = *outside.GetComponent<EnemyBase>();
        const float hp = enemy.hp;
        const int harm = enemy.Harm;
        EXPECT_EQ(row.speed, OneDecimal(enemy.speed));
        outside.BroadcastMessage(messages::enemy::SetProperty, record->Property);
        EXPECT_EQ(row.hitPoints, Both(hp, enemy.hp));
        EXPECT_EQ(row.attack, Both(static_cast<float>(harm), static_cast<float>(enemy.Harm)));
        Frame(2);  // started, and one step towards the castle
        EXPECT_TRUE(enemy.move) << "still walking just outside its reach";
        EXPECT_FALSE(inside.GetComponent<EnemyBase>()->move) << "stopped just inside its reach";
        Destroy(&outside);
        Destroy(&inside);
    }
}

// The shown labels under `at` that still hold a Latin letter, by path.
void LatinLabels(const Transform& at, const std::string& path, std::vector<std::string>& found) {
    const GameObject& object = at.gameObject();
    if (!object.activeInHierarchy()) return;
    if (const Text* label = object.GetComponent<Text>())
        if (std::any_of(label->text.begin(), label->text.end(),
                        [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            found.push_back(path + " \"" + label->text + "\"");
    for (int n = 0; n < at.childCount(); ++n)
        LatinLabels(at.GetChild(n), path + "/" + at.GetChild(n).gameObject().name(), found);
}

TEST_F(EnemyPageTest, ThePageFollowsALanguageChangeWhileItIsOpen) {
    OpenAtLevel(241);
    Click(page::kNextPath);
    Frame();
    EXPECT_EQ(Text(page::RowPartIn(0, page::kName)), "Boss Spearman");
    TextTable::Current().SetLanguage(Language::Chinese);
    Frame(2);
    EXPECT_EQ(Text(page::RowPartIn(0, page::kName)), "首领长矛兵");
    EXPECT_EQ(Text(page::RowPartIn(0, page::kFirstLevel)), "第54关");
    EXPECT_EQ(Text(page::kPageNumber), "第2/6页") << "on the page the player turned to";
    EXPECT_EQ(Text(page::kToMeet), "后面的关卡还有4种敌人");
    std::vector<std::string> latin;
    LatinLabels(Find(widgets::main_menu::PagePath(widgets::main_menu::kEnemiesPage)).transform(), "Enemies", latin);
    EXPECT_TRUE(latin.empty()) << ::testing::PrintToString(latin);
}

TEST_F(EnemyPageTest, PagesTurnBothWaysAndStopAtTheEnds) {
    OpenAtLevel(241);
    const std::vector<ShownRow> first = Rows();
    ASSERT_EQ(static_cast<int>(first.size()), EnemyPage::kRows);
    EXPECT_FALSE(Shown(page::kPreviousPath));
    Click(page::kNextPath);
    Frame();
    EXPECT_EQ(Text(page::kPageNumber), "Page 2/6");
    EXPECT_NE(Rows().front().name, first.front().name);
    Click(page::kPreviousPath);
    Frame();
    EXPECT_EQ(Text(page::kPageNumber), "Page 1/6");
    EXPECT_EQ(Rows().front().name, first.front().name);
    for (int n = 0; n < 5; ++n) {
        Click(page::kNextPath);
        Frame();
    }
    EXPECT_EQ(Text(page::kPageNumber), "Page 6/6");
    EXPECT_FALSE(Shown(page::kNextPath));
    // 37 kinds and boss versions met by level 241: five full pages and two rows.
    EXPECT_EQ(Rows().size(), 2u) << "the last page holds the rest";
}

// A tab the game opens by name turns the enemies tab off: one page shows at a time.
TEST_F(EnemyPageTest, OpeningAnotherTabByNameHidesTheEnemiesPage) {
    OpenAtLevel(1);
    ASSERT_TRUE(Shown(widgets::main_menu::PagePath(widgets::main_menu::kEnemiesPage)));
    EXPECT_EQ(ui->OpenTab(), widgets::main_menu::kEnemiesTab);  // what the run's report says is open
    ui->ShowMP("");
    ui->ShowMP("MF");
    Frame();
    EXPECT_TRUE(Shown(widgets::main_menu::PagePath(widgets::main_menu::kSpellsPage)));
    EXPECT_FALSE(Shown(widgets::main_menu::PagePath(widgets::main_menu::kEnemiesPage)));
}

// The first levels, read from a small table: later waves, boss levels (every sixth),
// and spawn orders the spawner skips.
class EnemyEntriesTest : public battle_test::BattleTest {};

TEST_F(EnemyEntriesTest, EachKindAndBossVersionFirstComesOnTheFirstLevelWhoseWavesNameIt) {
    using battle_test::LevelRow;
    UseLevels({LevelRow(1, "Level 1", 2, {"A|1", "C|2;Q|1"}),
               LevelRow(2, "Level 2", 2, {"B|0;x", "A|1", "D|1"}),  // "D" in a wave past Sum
               LevelRow(3, "Level 3", 1, {"B|1"}), LevelRow(4, "Level 4", 1, {"A|1"}),
               LevelRow(5, "Level 5", 1, {"null"}), LevelRow(6, "Boos", 2, {"null", "C|1;A|1"}),
               LevelRow(12, "Boos", 1, {"C|3"})});
    const std::vector<EnemyEntry> expected = {
        {0, false, 1}, {2, false, 1}, {1, false, 3}, {0, true, 6}, {2, true, 6},
    };
    EXPECT_EQ(EnemyEntries(), expected);
}

}  // namespace
}  // namespace battle_screen
