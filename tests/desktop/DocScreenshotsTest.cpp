// Every picture of docs/screenshots/, made the way its doc says and compared pixel for
// pixel with the committed file, so that the docs show what the game draws now. Each is
// made under a virtual X display with Mesa's software renderer. On a difference the test
// writes the picture made now and a picture of the difference (the changed pixels red on
// the dimmed old picture) into the test's temp folder, and names the command that remakes
// them all: tools/docs_pictures.sh, which runs this test with GATEHOLD_REMAKE_DOCS=1 so that
// it writes the pictures into docs/screenshots/ instead. Each picture is a test of its own,
// named after it with "_" for "-": GATEHOLD_REMAKE_DOCS=1 test_desktop
// --gtest_filter='*/turret_panel_zh' remakes that one picture alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "Screenshots.h"
#include "TurretShowcase.h"
#include "VirtualDisplay.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "progress/PrefKeys.h"
#include "scenes/GameContent.h"
#include "ui/AndroidTouch.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRemakeCommand = "tools/docs_pictures.sh";

// How one picture is made: the stored progress it starts from, the scene, how long it
// runs, the input, and where the battle camera looks from.
struct DocPicture {
    const char* name;
    std::function<void()> store;  // writes the progress the picture starts from
    const char* scene = "Shot";   // "Shot": the battle with the camera below
    double seconds = 1.0;
    std::string script;
    float zoom = 1.0f;
    glm::vec3 rig{0.0f};
};

// gtest names a failing case's picture by its name.
void PrintTo(const DocPicture& picture, std::ostream* out) { *out << picture.name; }

fs::path DocsFolder() { return fs::path(GATEHOLD_DATA_DIR).parent_path() / "docs" / "screenshots"; }

bool Remaking() {
    const char* remake = std::getenv("GATEHOLD_REMAKE_DOCS");
    return remake && *remake && std::string(remake) != "0";
}

// A battle started from saved progress at `level`, past the tutorial, owning the first
// `turrets` of kinds 1, 2, 3 and 6, at level 1 on the first cells.
std::function<void()> Returning(int level, int turrets = 0) {
    return [level, turrets] {
        prefs::Init.Set(prefs::kInitNormal);
        prefs::greenhand.Set(1);
        prefs::Leve.Set(level);
        const int kinds[] = {1, 2, 3, 6};
        for (int n = 0; n < turrets && n < 4; ++n) {
            const prefs::TurretKeys keys = prefs::TurretKeys::Of(kinds[n], 0);
            PlayerPrefs::SetString(keys.list, "0");
            PlayerPrefs::SetInt(keys.counter, 0);
            PlayerPrefs::SetInt(keys.level, 1);
            PlayerPrefs::SetInt(keys.place, 1);
        }
    };
}

// `base`, then the extra keys.
std::function<void()> With(std::function<void()> base, std::vector<std::pair<prefs::IntKey, int>> keys) {
    return [base, keys] {
        base();
        for (const auto& [key, value] : keys) key.Set(value);
    };
}

void FirstLaunch() {}

// Level 3 with two cannons (levels 4 and 1) and a mortar of level 2: the turret panel's
// picture.
void TwoCannonsAndAMortar() {
    Returning(3)();
    PlayerPrefs::SetString(prefs::TurretKeys::Of(1, 0).list, "1|2");
    PlayerPrefs::SetInt(prefs::TurretKeys::Of(1, 1).level, 4);
    PlayerPrefs::SetString(prefs::TurretKeys::Of(2, 0).list, "1");
    PlayerPrefs::SetInt(prefs::TurretKeys::Of(2, 1).level, 2);
}

void RegisterScenes(Engine& engine, const DocPicture& picture) {
    RegisterGameContent(engine);
    RegisterTurretShowcaseScenes(engine, 24);
    const auto battle = engine.scenes().Find("Game")->build;
    const float zoom = picture.zoom;
    const glm::vec3 rig = picture.rig;
    engine.scenes().Register("Shot", [battle, zoom, rig] {
        battle();
        AndroidTouch& camera = *GameObject::Find("Main Camera")->GetComponent<AndroidTouch>();
        camera.transform().SetPosition(rig);
        camera.SetZoom(zoom);
    });
}

RgbaImage Make(const DocPicture& picture, const std::string& png) {
    {
        Engine engine(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
        RegisterScenes(engine, picture);
        picture.store();
        const std::string scene = std::string(picture.scene) == "first" ? FirstSceneName() : picture.scene;
        EXPECT_EQ(ShootInWindow(engine, scene, picture.seconds, png, ScenarioScript::Parse(picture.script, picture.name)),
                  0)
            << picture.name;
    }
    return ReadShot(png, true);
}

// The changed pixels red, the others the old picture at a third of its brightness.
RgbaImage Difference(const RgbaImage& before, const RgbaImage& now, int& changed) {
    RgbaImage diff = before;
    changed = 0;
    for (size_t p = 0; p + 3 < diff.pixels.size(); p += 4) {
        const bool same = std::equal(&before.pixels[p], &before.pixels[p + 3], &now.pixels[p]);
        changed += same ? 0 : 1;
        for (int c = 0; c < 3; ++c) diff.pixels[p + c] = same ? before.pixels[p + c] / 3 : (c == 0 ? 255 : 0);
        diff.pixels[p + 3] = 255;
    }
    return diff;
}

// Remakes the committed picture, or compares with it.
void Check(const DocPicture& picture) {
    const fs::path committed = DocsFolder() / (std::string(picture.name) + ".png");
    if (Remaking()) {
        EXPECT_FALSE(Make(picture, committed.string()).pixels.empty()) << picture.name;
        return;
    }
    const std::string fresh = ProcessTempPath(std::string("now_") + picture.name + ".png").string();
    const RgbaImage now = Make(picture, fresh);
    ASSERT_FALSE(now.pixels.empty()) << picture.name;
    RgbaImage before;
    std::string error;
    ASSERT_TRUE(ReadPng(committed.string(), before, error))
        << committed << " cannot be read (" << error << "); remake the pictures with " << kRemakeCommand;
    if (before.width == now.width && before.height == now.height && before.pixels == now.pixels) {
        fs::remove(fresh);
        return;
    }
    int changed = -1;
    const std::string diffPath = ProcessTempPath(std::string("diff_") + picture.name + ".png").string();
    if (before.width == now.width && before.height == now.height) {
        EXPECT_TRUE(WritePng(diffPath, Difference(before, now, changed), error)) << error;
    }
    ADD_FAILURE() << committed << " is not what the game draws now (" << before.width << "x" << before.height
                  << " committed, " << now.width << "x" << now.height << " now"
                  << (changed >= 0 ? ", " + std::to_string(changed) + " pixels differ" : std::string()) << ").\n"
                  << "  made now: " << fresh << "\n  difference: " << (changed >= 0 ? diffPath : "-") << "\n"
                  << "  remake every picture of the docs with: " << kRemakeCommand;
}

// Level 1 with one turret of each kind on cells 0 .. 5, at levels 9, 10, 20, 30, 30 and 20:
// the level marks of every step on several kinds.
void TurretsAtEveryStep() {
    Returning(1)();
    prefs::TurretNums.Set(8);
    const int levels[] = {9, 10, 20, 30, 30, 20};
    for (int kind = 1; kind <= 6; ++kind) {
        PlayerPrefs::SetString(prefs::TurretKeys::Of(kind, 0).list, "1");
        PlayerPrefs::SetInt(prefs::TurretKeys::Of(kind, 1).level, levels[kind - 1]);
    }
}

// A point of the field, left of the castle, where no control lies: a pointer left resting
// on a control would show its tooltip over the picture.
constexpr const char* kAside = "move 150 400\n";
// The same inside the Upgrades menu: on its page, beside the coins.
constexpr const char* kAsideInMenu = "move 1040 620\n";

// `script` and then, at `seconds`, the pointer moved to `aside`.
std::string ThenAside(std::string script, double seconds, const char* aside = kAside) {
    return script + "at " + std::to_string(seconds) + " " + aside;
}

// The script lines that switch the game to Chinese in the settings before the picture's own.
constexpr const char* kChinese =
    "at 0.5 key Escape\nat 1 click Canvasui/Settings/Box/Language/Chinese\nat 1.2 move 150 400\n"
    "at 1.5 key Escape\n";

std::string InChinese(const char* script) { return std::string(kChinese) + script; }

const DocPicture kPictures[] = {
    {"title", FirstLaunch, "first", 1.0},
    {"battle", Returning(1, 4), "Shot", 6.5},
    {"crowd", Returning(301), "Shot", 5.5},
    {"boss", Returning(6), "Shot", 9.0, "", 0.6f, {0.0f, 0.0f, 3.5f}},
    // Key A hurts every enemy a little: the blows on the castle and the hits together.
    {"attack", Returning(1), "Shot", 7.0, "at 6.95 key A\n", 0.45f, {0.0f, 0.0f, 3.5f}},
    {"panel", Returning(301), "Shot", 12.0},
    // The settings panel opened with Escape, in English and switched to Chinese there.
    {"settings", Returning(1, 4), "Shot", 2.0, ThenAside("at 1 key Escape\n", 0.2)},
    {"settings-zh", Returning(1, 4), "Shot", 2.0,
     ThenAside("at 0.5 key Escape\nat 1 click Canvasui/Settings/Box/Language/Chinese\n", 1.2)},
    // A castle of 50 hit points at level 7 falls within seconds: the game-over panel.
    {"gameover", With(Returning(7), {{prefs::BigCB, 0}, {prefs::MyHP, 50}}), "Shot", 10.0},
    // The castle falls to two kinds at level 25: their shares of the damage, the next
    // battle's level and castle.
    {"gameover-kinds", With(Returning(25), {{prefs::BigCB, 0}, {prefs::MyHP, 600}}), "Shot", 11.0},
    {"gameover-kinds-zh", With(Returning(25), {{prefs::BigCB, 0}, {prefs::MyHP, 600}}), "Shot", 12.0, kChinese},
    // The upgrades menu, opened on its castle page, with coins to spend.
    {"upgrades",
     With(Returning(1, 1), {{prefs::Coin, 12480}, {prefs::MyHPLV, 14}, {prefs::TurretNums, 9}, {prefs::MFLV, 12}}),
     "Shot", 2.0, ThenAside("at 1 click Canvasui/MenuBtn\n", 1.2, kAsideInMenu)},
    // The enemies page of the Upgrades menu at level 241: every kind met, its numbers.
    {"enemies", Returning(241), "Shot", 2.5,
     ThenAside("at 1 click Canvasui/MenuBtn\nat 1.5 click Canvasui/MainMenu/DR\n", 1.7, kAsideInMenu)},
    {"enemies-zh", Returning(241), "Shot", 3.5,
     ThenAside(InChinese("at 2 click Canvasui/MenuBtn\nat 2.5 click Canvasui/MainMenu/DR\n"), 2.7, kAsideInMenu)},
    // The information panel of the level-4 cannon, the pointer on its upgrade button.
    {"turret-panel", TwoCannonsAndAMortar, "Shot", 16.0,
     "at 13 click Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn\nat 14 move 960 440\n"},
    {"turret-panel-zh", TwoCannonsAndAMortar, "Shot", 16.0,
     ThenAside(InChinese("at 13 click Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn\n"), 13.2)},
    // A cannon at its last level with no coins: "Top level", no arrows, the upgrade button
    // as it always looks.
    {"turret-top", With(Returning(3, 1), {{prefs::IntKey{"T10", 1}, 100}, {prefs::Coin, 0}}), "Shot", 2.0,
     ThenAside("at 1 click Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn\n", 1.2)},
    // Coins for two of the six turrets and energy for two of the four spells: the others
    // look unavailable.
    {"afford", With(Returning(3, 1), {{prefs::Coin, 450}, {prefs::Energy, 70}}), "Shot", 2.0,
     ThenAside("at 1 click Canvasui/ShopBar/Cells/Cell1/Slot\n", 1.2)},
    {"afford-spells", With(Returning(3, 1), {{prefs::Coin, 450}, {prefs::Energy, 70}}), "Shot", 2.0, ThenAside("", 0.2)},
    // The castle page of a new player with 1600 coins: the energy row is out of reach.
    {"afford-castle", With(Returning(1, 1), {{prefs::Coin, 1600}}), "Shot", 2.0,
     ThenAside("at 1 click Canvasui/MenuBtn\nat 1.5 click Canvasui/MainMenu/CB\n", 1.7, kAsideInMenu)},
    // The turret panel open and the battle paused: the speed bar above the panel, the
    // pause note below the castle, clear of its bar.
    {"paused-panel", TwoCannonsAndAMortar, "Shot", 16.0,
     ThenAside("at 13 click Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn\nat 14 key P\n", 13.2)},
    {"paused-panel-zh", TwoCannonsAndAMortar, "Shot", 16.0,
     ThenAside(InChinese("at 13 click Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn\nat 14 key P\n"), 13.2)},
    // A castle of eight figures: its bar writes the count short.
    {"castle-millions", With(Returning(1, 1), {{prefs::MyHP, 12345678}}), "Shot", 2.0},
    // The forecast before the boss level 126 (crowned pictures), the pointer resting on
    // the second picture: its name.
    {"forecast", Returning(125), "Shot", 2.5, "at 2 move 553 597\n"},
    {"forecast-zh", Returning(125), "Shot", 3.0, InChinese("at 2.5 move 553 597\n")},
    // Hits (key A) on a level-301 crowd, then the purchase panel opened over them: the
    // numbers stay under it.
    {"numbers-under-panel", Returning(301), "Shot", 9.0,
     ThenAside("every 0.1 from 6 to 9 key A\nat 8.5 click Canvasui/ShopBar/Cells/Cell1/Slot\n", 8.7)},
    // The same fight with the hits one enemy takes merged into one number.
    {"numbers-merged", Returning(301), "Shot", 9.0,
     "at 0.5 key Escape\nat 1 click Canvasui/Settings/Box/DamageNumbers/Merged\nat 1.2 move 150 400\n"
     "at 1.5 key Escape\nevery 0.1 from 6 to 9 key A\n"},
    // The mouse resting on a control names it: the meteor's button in English, the
    // Upgrades button in Chinese.
    {"tooltip", Returning(1, 4), "Shot", 3.0, "at 1 move 600 400\nat 1.2 move 1100 96\n"},
    {"tooltip-zh", Returning(1, 4), "Shot", 4.0, InChinese("at 2 move 600 400\nat 2.2 move 1169 679\n")},
    // The boost step of a first launch's tutorial: everything dark but the first spell.
    {"tutorial", FirstLaunch, "GreenHand", 9.7,
     "at 1 click Canvas/Intro/Next\nat 2 click Canvas/Intro/Next\nat 3 click Canvas/Intro/Next\n"
     "at 4 click Canvas/Intro/Page3/ShowMe\nat 5 click Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn\n"
     "at 6 click Canvasui/Reinforce/Hint/Btn\nat 7 click Canvasui/Reinforce/Info/Close\n"
     "at 8 click Canvas/NewbieClose/Btn\nat 9 click Canvas/Xinshoumf/Hint/Btn\n"},
    // The tutorial's third intro page: its text clear of the card's wood frame.
    {"tutorial-page", FirstLaunch, "GreenHand", 3.0, "at 1 click Canvas/Intro/Next\nat 2 click Canvas/Intro/Next\n"},
    // The help overlay (F1) over a level-1 battle, in English and in Chinese.
    {"help", Returning(1, 4), "Shot", 2.0, "at 1 key F1\n"},
    {"help-zh", Returning(1, 4), "Shot", 3.0, InChinese("at 2 key F1\n")},
    // The six turret kinds around the castle firing at enemies of every kind.
    {"turrets", FirstLaunch, "TurretBattle", 2.2},
    // Turrets at levels 9 to 30 on the keep's roof, close: the marks of each level step.
    {"turret-levels", TurretsAtEveryStep, "Shot", 3.0, "", 0.7f, {0.0f, 0.0f, 9.0f}},
    // A click on a cannon's model on the keep's roof opens its information panel, as its
    // card's badge does.
    {"turret-tap", TwoCannonsAndAMortar, "Shot", 16.0, ThenAside("at 13 press 625 475\nat 13.1 release 625 475\n", 13.3)},
    // Ten kinds of a level-125 crowd walking on the worn ground of the four fans.
    {"worn-ground", With(Returning(125, 4), {{prefs::MyHP, 100000000}}), "Shot", 4.5},
};

// One test a picture, named after it ("turret-panel" as turret_panel), so that one
// picture can be remade or checked alone.
class DocScreenshotsTest : public OnVirtualDisplay<::testing::TestWithParam<DocPicture>> {};

TEST_P(DocScreenshotsTest, IsWhatTheGameDrawsNow) { Check(GetParam()); }

std::string TestName(const ::testing::TestParamInfo<DocPicture>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(DocScreenshots, DocScreenshotsTest, ::testing::ValuesIn(kPictures), TestName);

// The same game on a smaller screen: the window fits it.
class DocScreenshotsSmallScreenTest : public OnVirtualDisplay<::testing::Test, 1024, 768> {};

TEST_F(DocScreenshotsSmallScreenTest, TheWindowOnA1024x768ScreenIsWhatTheGameDrawsNow) {
    Check({"window-1024x768", Returning(1, 1), "Shot", 9.0});
}

}  // namespace
