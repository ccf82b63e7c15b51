// The interface in English and Chinese: the text table with the numbers of a text, a
// whole panel switched both ways, and every label of the battle screen found in the
// table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle_screen.h"
#include "scenes/Language/TextTable.h"
#include "scenes/Language/Translated.h"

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
    struct Label {
        const char* path;
        const char* english;
        const char* chinese;
    };
    const std::vector<Label> labels = {
        {"Title", "Settings", "设置"},
        {"Master/Label", "Master volume", "总音量"},
        {"Music/Label", "Music", "音乐"},
        {"Effects/Label", "Effects", "音效"},
        {"Effects/Value", "100%", "100%"},
        {"Mute/Label", "Mute", "静音"},
        {"Mute/On/Text", "On", "开"},
        {"Mute/Off/Text", "Off", "关"},
        {"FrameCap/Label", "Frame cap", "帧率上限"},
        {"FrameCap/60/Text", "60", "60"},
        {"FrameCap/Unlimited/Text", "Unlimited", "不限"},
        {"Vsync/Label", "Vsync", "垂直同步"},
        {"Fullscreen/Label", "Fullscreen", "全屏"},
        {"Language/Label", "Language", "语言"},
        {"Language/English/Text", "English", "English"},
        {"Language/Chinese/Text", "中文", "中文"},
        {"Close/Text", "Close", "关闭"},
    };
    auto shows = [](bool chinese) {
        return [chinese](const Label& label) {
            return TextAt(std::string("Canvasui/Settings/Box/") + label.path) == (chinese ? label.chinese : label.english);
        };
    };
    Escape();
    for (const Label& label : labels) EXPECT_TRUE(shows(false)(label)) << label.path;
    Click("Canvasui/Settings/Box/Language/Chinese");
    Frame();  // the labels follow after the frame's updates
    for (const Label& label : labels) EXPECT_TRUE(shows(true)(label)) << label.path;
    EXPECT_EQ(TextAt("Canvasui/MenuBtn/Text"), "升级") << "the whole screen follows";
    EXPECT_EQ(TextAt("Canvasui/EnemyText"), "第1关");
    Click("Canvasui/Settings/Box/Language/English");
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

// Opens what fills its texts when it shows, so that they are there to be read.
void OpenMenuPages(const std::function<void(const std::string&)>& click) {
    for (const char* tab : {"FYT", "MF", "CB"}) {
        if (!GameObject::Find("Canvasui/MainMenu")) click("Canvasui/MenuBtn");
        click(std::string("Canvasui/MainMenu/") + tab);
    }
}

bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

struct LabelText {
    std::string text;
    std::string label;  // the label object's name
};

// The labels that follow the language, shown or not; the enemies' type codes ("A",
// "B1") on the forecast's badges are codes, not words.
void CollectTexts(Transform& at, std::vector<LabelText>& texts) {
    GameObject& object = at.gameObject();
    if (object.GetComponent<Translated>() && object.name() != "Code")
        if (Text* label = object.GetComponent<Text>()) texts.push_back({label->text, object.name()});
    for (int n = 0; n < at.childCount(); ++n) CollectTexts(at.GetChild(n), texts);
}

// The number of texts with letters checked; each one without its Chinese fails. The
// language's own name and the pause sign read the same in both.
int CheckChinese(const std::vector<LabelText>& texts) {
    const std::vector<std::string> same = {"English", "II"};
    int checked = 0;
    for (const LabelText& text : texts) {
        if (!HasLetters(text.text) || std::find(same.begin(), same.end(), text.text) != same.end()) continue;
        bool found = false;
        TextTable::Current().Chinese(text.text, text.label, found);
        EXPECT_TRUE(found) << "no Chinese for \"" << text.text << "\" (label " << text.label << ")";
        ++checked;
    }
    return checked;
}

// A label added without its Chinese shows here, named by its English text.
TEST_F(LanguageTest, EveryTextOfTheBattleScreenHasItsChinese) {
    OpenMenuPages([this](const std::string& path) { Click(path); });
    Click("Canvasui/MainMenu/Castle/Close");
    Click("Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn");
    Click("Canvasui/Reinforce/Info/Content/Sell");
    ui->Over->SetActive(true);
    Frame();
    std::vector<LabelText> texts;
    CollectTexts(Find("Canvasui").transform(), texts);
    for (const char* message : {"Short Coins", "Can't sell", "Unfulfilled terms", "Skill cooling", "MP Low"})
        texts.push_back({message, "Message"});
    EXPECT_GT(CheckChinese(texts), 80);
}

// The tutorial on a first launch's store: its canvas, and its hint on the turret panel.
TEST_F(BattleScreen, EveryTextOfTheTutorialHasItsChinese) {
    ASSERT_TRUE(engine.LoadSceneNow("GreenHand"));
    Frame(2);
    std::vector<LabelText> texts;
    CollectTexts(Find("Canvas").transform(), texts);
    CollectTexts(UIManager::_Instance->Reinforce->transform(), texts);
    EXPECT_GT(CheckChinese(texts), 15);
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
