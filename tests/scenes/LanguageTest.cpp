// The interface in English and Chinese: the text table with the numbers of a text, a
// whole panel switched both ways, and a tour of every screen in Chinese that finds each
// label's text in the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/GameWin.h"
#include "battle_screen.h"
#include "names/PurchaseWidgets.h"
#include "names/ReinforceWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/Texts.h"
#include "progress/PrefKeys.h"
#include "scenes/language/TextTable.h"
#include "scenes/language/Translated.h"
#include "spells/MagicTips.h"
#include "turrets/TurretLevels.h"

namespace battle_screen {
namespace {

TEST(TextTable, ATextWithNumbersIsFoundUnderItsKeyAndGetsItsNumbersBack) {
    Engine engine;
    TextTable& table = TextTable::Current();
    struct Case {
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"Claim", "领取"},
        {"Level 12", "第12关"},
        {"Sell 60Coin", "出售可得60金币"},
        {"1.5 shots/s", "每秒1.5发"},
        {"turret:4lvrampart:10lvMP:10lv", "炮塔格：4级  城墙：10级  能量：10级"},
        {"金币不足", "金币不足"},       // the game's own Chinese message, the same in both
        {"120/312", "120/312"},        // numbers only
        {"Not in the table", "Not in the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(table.Translate(c.english), c.english) << "English shows the text as the game writes it";
        table.SetLanguage(Language::Chinese);
        EXPECT_EQ(table.Translate(c.english), c.chinese);
        table.SetLanguage(Language::English);
    }
}

TEST(TextTable, AnUnknownLanguageReadsAsEnglishWithOneWarning) {
    Engine engine;
    engine.log().SetEcho(false);
    engine.store().settings().SetString(TextTable::kSettingKey, "fr");
    TextTable& table = TextTable::Current();
    for (int n = 0; n < 3; ++n) EXPECT_EQ(table.language(), Language::English);
    int warnings = 0;
    for (const LogLine& line : engine.log().lines())
        warnings += line.text.find("'language' holds the text \"fr\", not \"en\" or \"zh\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

class LanguageTest : public BattleScreen {
protected:
    LanguageTest() {
        PlayerPrefs::SetString("T1", "1");
        Open({{"T1Name", 1}});
    }
};

// Every text of the settings panel, as the player switches the language there.
TEST_F(LanguageTest, TheSettingsPanelShowsEachOfItsTextsInTheChosenLanguage) {
    namespace settings = widgets::settings;
    using settings::ControlIn;
    auto caption = [](std::string_view row, std::string_view button) {
        return widgets::Under(ControlIn(row, button), settings::kCaption);
    };
    struct Label {
        std::string path;
        const char* english;
        const char* chinese;
    };
    const std::vector<Label> labels = {
        {std::string(settings::kTitle), "Settings", "设置"},
        {ControlIn(settings::kMaster, settings::kLabel), "Master volume", "总音量"},
        {ControlIn(settings::kMusic, settings::kLabel), "Music", "音乐"},
        {ControlIn(settings::kEffects, settings::kLabel), "Effects", "音效"},
        {ControlIn(settings::kEffects, settings::kValue), "100%", "100%"},
        {ControlIn(settings::kMute, settings::kLabel), "Mute", "静音"},
        {caption(settings::kMute, settings::kOn), "On", "开"},
        {caption(settings::kMute, settings::kOff), "Off", "关"},
        {ControlIn(settings::kFrameCap, settings::kLabel), "Frame cap", "帧率上限"},
        {caption(settings::kFrameCap, settings::kCap60), "60", "60"},
        {caption(settings::kFrameCap, settings::kUnlimited), "Unlimited", "不限"},
        {ControlIn(settings::kVsync, settings::kLabel), "Vsync", "垂直同步"},
        {ControlIn(settings::kFullscreen, settings::kLabel), "Fullscreen", "全屏"},
        {ControlIn(settings::kLanguage, settings::kLabel), "Language", "语言"},
        {caption(settings::kLanguage, settings::kEnglish), "English", "English"},
        {caption(settings::kLanguage, settings::kChinese), "中文", "中文"},
        {widgets::Under(settings::kClose, settings::kCaption), "Close", "关闭"},
    };
    auto shows = [](bool chinese) {
        return [chinese](const Label& label) {
            return TextAt(widgets::Under(settings::kBoxPath, label.path)) == (chinese ? label.chinese : label.english);
        };
    };
    Escape();
    for (const Label& label : labels) EXPECT_TRUE(shows(false)(label)) << label.path;
    Click(settings::ControlPath(settings::kLanguage, settings::kChinese));
    Frame();  // the labels follow after the frame's updates
    for (const Label& label : labels) EXPECT_TRUE(shows(true)(label)) << label.path;
    EXPECT_EQ(TextAt("Canvasui/MenuBtn/Text"), "升级") << "the whole screen follows";
    EXPECT_EQ(TextAt("Canvasui/EnemyText"), "第1关");
    Click(settings::ControlPath(settings::kLanguage, settings::kEnglish));
    Frame();
    for (const Label& label : labels) EXPECT_TRUE(shows(false)(label)) << label.path;
    EXPECT_EQ(TextAt("Canvasui/EnemyText"), "Level 1");
}

TEST_F(LanguageTest, TextsTheGameWritesLaterShowInTheChosenLanguage) {
    TextTable::Current().SetLanguage(Language::Chinese);
    Frame();
    ui->ShowMessage("Short Coins");
    Frame();
    EXPECT_EQ(Message(), "金币不足");
    Click("Canvasui/NoCoin");
    Click("Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn");
    Frame();
    EXPECT_EQ(TextAt("Canvasui/Reinforce/Info/Content/Picture/Level"), "1级");
    EXPECT_EQ(TextAt("Canvasui/Reinforce/Info/Content/Describe"), "加农炮塔。射击最先进入射程的敌人。");
}

// The labels that read the same in both languages: the language's own name, the game's
// name and the pause sign. Texts without a Latin letter (numbers, the game's own Chinese)
// need no entry either.
bool ReadsTheSameInBoth(const std::string& text) {
    static const std::set<std::string> kSame = {"English", "Gatehold", "II"};
    bool letters =
        std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    return !letters || kSame.count(text) > 0;
}

// Walks the screens in Chinese and keeps every label on them whose English has no
// Chinese, by its path and text. The enemies' type codes ("A", "B1") on the forecast's
// badges are codes, not words.
class ChineseTour : public BattleScreen {
protected:
    std::set<std::string> missing;
    int looked = 0;

    ChineseTour() { TextTable::Current().SetLanguage(Language::Chinese); }
    void OpenBattle() {
        PlayerPrefs::SetString("T1", "1");
        Open({{"T1Name", 1}});
    }
    void Report() { EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing); }

    // The labels shown under `root`, or also the hidden ones: those a scene builds hidden
    // and shows at their step.
    void Look(std::string_view root, bool hiddenToo = false) {
        Frame();  // the labels take what the game wrote after the frame's updates
        Look(Find(root).transform(), hiddenToo);
    }
    void Look(const Transform& at, bool hiddenToo) {
        const GameObject& object = at.gameObject();
        if (!hiddenToo && !object.activeInHierarchy()) return;
        if (const Translated* translated = object.GetComponent<Translated>(); translated && object.name() != "Code")
            Check(at, translated->english().empty() ? object.GetComponent<Text>()->text : translated->english());
        for (int n = 0; n < at.childCount(); ++n) Look(at.GetChild(n), hiddenToo);
    }
    void Check(const Transform& at, const std::string& english) {
        if (ReadsTheSameInBoth(english)) return;
        ++looked;
        bool found = false;
        TextTable::Current().Chinese(english, at.gameObject().name(), found);
        if (!found) missing.insert(at.gameObject().path() + " \"" + english + "\"");
    }
    void ShowMessage(const texts::GameText& message) {
        ui->ShowMessage(message.english);
        Look(widgets::message::kPanelPath);
    }
    void ShowTip(const texts::GameText& tip) {
        MagicTips::_Instance->ShowMagicTips(std::string(tip.english));
        Look(widgets::Under(widgets::kCanvas, widgets::canvas::kSpellTips));
    }
    // A panel that is hidden until the battle calls for it.
    void Show(GameObject& panel) {
        panel.SetActive(true);
        Frame();
        Look(panel.transform(), false);
        panel.SetActive(false);
    }
};

// A text added or changed without its Chinese shows here, named by its path and English.
TEST_F(ChineseTour, EveryLabelOfTheBattleScreenAndItsPanelsHasItsChinese) {
    OpenBattle();
    Look(widgets::kCanvas);
    Click("Canvasui/ShopBar/Cells/Cell1/Slot");
    Look(widgets::purchase::kPanelPath);
    Click(widgets::purchase::kClosePath);
    Click("Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn");
    Look(widgets::reinforce::kPanelPath);
    Click(widgets::Under(widgets::reinforce::kPanelPath, widgets::reinforce::kSellIn));
    Look(widgets::reinforce::kPanelPath);
    Click(widgets::Under(widgets::reinforce::kPanelPath, widgets::reinforce::kCancelIn));
    Click(widgets::reinforce::kClosePath);
    for (const char* tab : {"FYT", "MF", "CB"}) {
        OpenTab(tab);
        Look(widgets::main_menu::kMenuPath);
    }
    Click(widgets::Under(widgets::main_menu::PagePath("Castle"), "Close"));
    Escape();
    Look(widgets::settings::kPanelPath);
    for (const texts::GameText* message : texts::message::kAll)
        if (message == &texts::message::kSkillCooling || message == &texts::message::kMpLow)
            ShowTip(*message);
        else
            ShowMessage(*message);
    Show(GameWin::_Instance->gameObject());
    Show(*ui->Over);
    EXPECT_GT(looked, 150) << "the tour saw every screen";
    Report();
}

// The tutorial on a first launch's store builds its pages, hints, the mask with its
// caption and the closing card at once, each hidden until its step.
TEST_F(ChineseTour, EveryLabelOfTheTutorialHasItsChinese) {
    ASSERT_TRUE(engine.LoadSceneNow("GreenHand"));
    Frame(2);
    Look("Canvas", true);
    Look(widgets::kCanvas, true);
    EXPECT_GT(looked, 100);
    Report();
}

// The turret panel and the menu show the descriptions the turret tables give, level by
// level.
TEST_F(ChineseTour, EveryTurretDescriptionOfTheTablesHasItsChinese) {
    OpenBattle();
    int rows = 0;
    for (int kind = 1; kind <= prefs::kTurretKinds; ++kind)
        for (int level = 1;; ++level, ++rows) {
            std::optional<TurretLevelRow2> row = turret_levels::RowOf(kind, level);
            if (!row || row->LV < level) break;  // past the last row, which stands for every level above it
            bool found = false;
            TextTable::Current().Chinese(row->Describe, "", found);
            EXPECT_TRUE(found) << "kind " << kind << " level " << level << ": \"" << row->Describe << "\"";
        }
    EXPECT_GT(rows, 6);
}

TEST(TextTable, AnEntryForOneLabelGoesBeforeTheOneForEveryLabel) {
    Engine engine;
    TextTable& table = TextTable::Current();
    table.SetLanguage(Language::Chinese);
    EXPECT_EQ(table.Translate("Next", "Caption"), "下一关") << "the forecast's caption";
    EXPECT_EQ(table.Translate("Next", "Text"), "下一页") << "the tutorial's button";
    EXPECT_EQ(table.Translate("Wave 2/3", "Waves"), "第2/3波");
}

}  // namespace
}  // namespace battle_screen
