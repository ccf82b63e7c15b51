// The pictures of docs/screenshots/ (but turrets.png), each made twice under a virtual X
// display with Mesa's software renderer and required to come out the same pixel for
// pixel: the title screen, a level-1 battle with turrets firing, a crowd at level 301, a boss level, an
// attack seen close up with its hit flashes, the game-over panel, and the settings panel
// in Chinese. Set
// GATEHOLD_SCREENSHOT_DIR to keep them there (see docs/desktop.md); otherwise they go.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Screenshots.h"
#include "VirtualDisplay.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "progress/PrefKeys.h"
#include "scenes/GameContent.h"
#include "ui/AndroidTouch.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;
    int level;  // 0: a first launch
    double seconds;
    int turrets = 0;  // of kinds 1, 2, 3, 6, level 1, on the first cells
    const char* script = "";
    // Where the camera looks from, once the battle is built: zoom, and the rig's place.
    float zoom = 1.0f;
    glm::vec3 rig{0.0f};
};

// A battle started from saved progress at `level`, past the tutorial, owning `turrets`.
void SaveProgress(int level, int turrets) {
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
}

// The first run's picture is the one kept for the docs.
bool Kept(int run) { return run == 0 && !KeptShotsDir().empty(); }

std::string PngPath(const std::string& name, int run) {
    if (Kept(run)) return (KeptShotsDir() / (name + ".png")).string();
    return TempShotPath("doc_" + name + std::to_string(run));
}

RgbaImage Take(const Shot& shot, int run) {
    const std::string path = PngPath(shot.name, run);
    {
        Engine engine(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
        RegisterGameContent(engine);
        const auto battle = engine.scenes().Find("Game")->build;
        engine.scenes().Register("Shot", [battle, shot] {
            battle();
            AndroidTouch& rig = *GameObject::Find("Main Camera")->GetComponent<AndroidTouch>();
            rig.transform().SetPosition(shot.rig);
            rig.SetZoom(shot.zoom);
        });
        if (shot.level > 0) SaveProgress(shot.level, shot.turrets);
        const std::string scene = std::string(shot.name) == "title" ? FirstSceneName() : "Shot";
        EXPECT_EQ(ShootInWindow(engine, scene, shot.seconds, path, ScenarioScript::Parse(shot.script, shot.name)), 0)
            << shot.name;
    }
    return ReadShot(path, Kept(run));
}

class DocScreenshotsTest : public OnVirtualDisplay<> {};

TEST_F(DocScreenshotsTest, EachPictureComesOutTheSameTwice) {
    const Shot shots[] = {
        {"title", 0, 1.0},
        {"battle", 1, 6.5, 4},
        {"crowd", 301, 5.5},
        {"boss", 6, 9.0, 0, "", 0.6f, {0.0f, 0.0f, 3.5f}},
        // Key A hurts every enemy a little: the blows on the castle and the hits together.
        {"attack", 1, 7.0, 0, "at 6.95 key A\n", 0.45f, {0.0f, 0.0f, 3.5f}},
        {"panel", 301, 12.0},
        // The settings panel opened with Escape and switched to Chinese there.
        {"settings-zh", 1, 2.0, 4, "at 0.5 key Escape\nat 1 click Canvasui/Settings/Box/Language/Chinese\n"},
    };
    for (const Shot& shot : shots) {
        const RgbaImage first = Take(shot, 0);
        const RgbaImage second = Take(shot, 1);
        ASSERT_FALSE(first.pixels.empty()) << shot.name;
        EXPECT_TRUE(first.pixels == second.pixels) << shot.name << " came out differently";
    }
}

}  // namespace
