// Every picture of docs/screenshots/, made the way its doc says and compared pixel for
// pixel with the committed file, so that the docs show what the game draws now. Each is
// made under a virtual X display with Mesa's software renderer. On a difference the test
// writes the picture made now and a picture of the difference (the changed pixels red on
// the dimmed old picture) into the test's temp folder, and names the command that remakes
// them all: tools/docs_pictures.sh, which runs this test with GATEHOLD_REMAKE_DOCS=1 so that
// it writes the pictures into docs/screenshots/ instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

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
    const char* script = "";
    float zoom = 1.0f;
    glm::vec3 rig{0.0f};
};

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

class DocScreenshotsTest : public OnVirtualDisplay<> {};

TEST_F(DocScreenshotsTest, EachPictureIsWhatTheGameDrawsNow) {
    const DocPicture pictures[] = {
        {"title", FirstLaunch, "first", 1.0},
        {"battle", Returning(1, 4), "Shot", 6.5},
        {"crowd", Returning(301), "Shot", 5.5},
        {"boss", Returning(6), "Shot", 9.0, "", 0.6f, {0.0f, 0.0f, 3.5f}},
        // Key A hurts every enemy a little: the blows on the castle and the hits together.
        {"attack", Returning(1), "Shot", 7.0, "at 6.95 key A\n", 0.45f, {0.0f, 0.0f, 3.5f}},
        {"panel", Returning(301), "Shot", 12.0},
        // The settings panel opened with Escape and switched to Chinese there.
        {"settings-zh", Returning(1, 4), "Shot", 2.0,
         "at 0.5 key Escape\nat 1 click Canvasui/Settings/Box/Language/Chinese\n"},
        // A castle of 50 hit points at level 7 falls within seconds: the game-over panel.
        {"gameover", With(Returning(7), {{prefs::BigCB, 0}, {prefs::MyHP, 50}}), "Shot", 10.0},
        // The upgrades menu, opened on its castle page, with coins to spend.
        {"upgrades",
         With(Returning(1, 1), {{prefs::Coin, 12480}, {prefs::MyHPLV, 14}, {prefs::TurretNums, 9}, {prefs::MFLV, 12}}),
         "Shot", 2.0, "at 1 click Canvasui/MenuBtn\n"},
        // The information panel of the level-4 cannon, the pointer on its upgrade button.
        {"turret-panel", TwoCannonsAndAMortar, "Shot", 16.0,
         "at 13 click Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn\nat 14 move 960 440\n"},
        // The boost step of a first launch's tutorial: everything dark but the first spell.
        {"tutorial", FirstLaunch, "GreenHand", 9.7,
         "at 1 click Canvas/Intro/Next\nat 2 click Canvas/Intro/Next\nat 3 click Canvas/Intro/Next\n"
         "at 4 click Canvas/Intro/Page3/ShowMe\nat 5 click Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn\n"
         "at 6 click Canvasui/Reinforce/Hint/Btn\nat 7 click Canvasui/Reinforce/Info/Close\n"
         "at 8 click Canvas/NewbieClose/Btn\nat 9 click Canvas/Xinshoumf/Hint/Btn\n"},
        // The help overlay (F1) over a level-1 battle, in English and in Chinese.
        {"help", Returning(1, 4), "Shot", 2.0, "at 1 key F1\n"},
        {"help-zh", Returning(1, 4), "Shot", 3.0,
         "at 0.5 key Escape\nat 1 click Canvasui/Settings/Box/Language/Chinese\nat 1.5 key Escape\nat 2 key F1\n"},
        // The six turret kinds around the castle firing at enemies of every kind.
        {"turrets", FirstLaunch, "TurretBattle", 2.2},
    };
    for (const DocPicture& picture : pictures) Check(picture);
}

// The same game on a smaller screen: the window fits it.
class DocScreenshotsSmallScreenTest : public OnVirtualDisplay<::testing::Test, 1024, 768> {};

TEST_F(DocScreenshotsSmallScreenTest, TheWindowOnA1024x768ScreenIsWhatTheGameDrawsNow) {
    Check({"window-1024x768", Returning(1, 1), "Shot", 9.0});
}

}  // namespace
